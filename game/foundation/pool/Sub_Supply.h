#pragma once
// Base of the supply pick-ups.
#include "game/foundation/pool/Sub_Object.h"

class Sub_Supply : public Sub_Object {};
