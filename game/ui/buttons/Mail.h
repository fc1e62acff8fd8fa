#pragma once
// A mail cell that boards place in their templates: a marker with no fields and no behaviour.
#include "engine/core/Component.h"

class Mail : public engine::Component {};
