#pragma once
// The ten background meteorite templates 92000..92009: a rock picture as the first child,
// sized and named apart so the placeholder art draws ten different rocks.
void RegisterMeteoriteTemplates();
