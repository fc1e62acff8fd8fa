#pragma once
// Registers the late bosses' pooled templates and their fight objects.
void RegisterLateBossTemplates();
