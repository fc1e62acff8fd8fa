#pragma once
// The match results' template, which the results board instantiates on its match part.
void RegisterPvpResultsTemplate();
