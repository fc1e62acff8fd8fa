/*
 * Binds each mini-boss's build function to the resource path its template is requested by. The
 * functions are passed on and not called here, so registering builds no objects. Numbered
 * mini-bosses get their path from MiniBossTemplatePath, while their extra objects, a sweep and
 * three boomerangs, use paths written out in full.
 */
#include "game/mini_bosses/templates/MiniBossTemplates.h"

#include <cstdio>

#include "engine/core/Resources.h"
#include "game/mini_bosses/templates/MiniBoss10Template.h"
#include "game/mini_bosses/templates/MiniBoss11Template.h"
#include "game/mini_bosses/templates/MiniBoss12Template.h"
#include "game/mini_bosses/templates/MiniBoss13Template.h"
#include "game/mini_bosses/templates/MiniBoss14Template.h"
#include "game/mini_bosses/templates/MiniBoss15Template.h"
#include "game/mini_bosses/templates/MiniBoss1Template.h"
#include "game/mini_bosses/templates/MiniBoss2Template.h"
#include "game/mini_bosses/templates/MiniBoss3Template.h"
#include "game/mini_bosses/templates/MiniBoss4Template.h"
#include "game/mini_bosses/templates/MiniBoss5Template.h"
#include "game/mini_bosses/templates/MiniBoss6Template.h"
#include "game/mini_bosses/templates/MiniBoss7Template.h"
#include "game/mini_bosses/templates/MiniBoss8Template.h"
#include "game/mini_bosses/templates/MiniBoss9Template.h"

// Pads the number to two digits: 7 gives "PoolingObjects/MiniBosses/MiniBoss07" and 12 gives
// "PoolingObjects/MiniBosses/MiniBoss12". Registration uses this same function, so a change of
// format moves the numbered templates together, but whatever spells the path out elsewhere has to
// follow.
std::string MiniBossTemplatePath(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "MiniBoss%02d", number);
  return std::string("PoolingObjects/MiniBosses/") + name;
}

// Must run before a template is asked for by path. Each number in kMiniBossesBuilt has its line
// here; a new mini-boss needs both, or its wave would bring a boss without a template.
void RegisterMiniBossTemplates() {
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(1), BuildMiniBoss1);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(2), BuildMiniBoss2);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(3), BuildMiniBoss3);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(4), BuildMiniBoss4);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(5), BuildMiniBoss5);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(6), BuildMiniBoss6);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(7), BuildMiniBoss7);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(8), BuildMiniBoss8);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(9), BuildMiniBoss9);
  // Belongs to mini-boss 8 and has no mini-boss number of its own, so its path can't come from
  // MiniBossTemplatePath.
  engine::Resources::RegisterTemplate("PoolingObjects/MiniBosses/Fx_Sweep_90043", BuildMiniBoss8Sweep);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(10), BuildMiniBoss10);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(11), BuildMiniBoss11);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(12), BuildMiniBoss12);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(13), BuildMiniBoss13);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(14), BuildMiniBoss14);
  engine::Resources::RegisterTemplate(MiniBossTemplatePath(15), BuildMiniBoss15);
  // The three boomerangs of mini-boss 13 are separate templates with a build function each, so a
  // change to one doesn't reach the others by itself.
  engine::Resources::RegisterTemplate("PoolingObjects/MiniBosses/MB13_Boomerang", BuildMiniBoss13Boomerang);
  engine::Resources::RegisterTemplate("PoolingObjects/MiniBosses/MB13_FallingBoomerang",
                                      BuildMiniBoss13FallingBoomerang);
  engine::Resources::RegisterTemplate("PoolingObjects/MiniBosses/MB13_RunningBoomerang",
                                      BuildMiniBoss13RunningBoomerang);
}
