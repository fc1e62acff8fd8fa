#pragma once
// A switch cell that boards place in their templates: a marker with no fields and no behaviour.
#include "engine/core/Component.h"

class Switch : public engine::Component {};
