#pragma once
// Registers the mini-bosses' pooled templates.
#include <string>

// "PoolingObjects/MiniBosses/MiniBossNN" (pool id MiniBossPoolId(NN)).
std::string MiniBossTemplatePath(int number);

void RegisterMiniBossTemplates();
