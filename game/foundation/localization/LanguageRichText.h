#pragma once
// A key-bound rich-text label.
#include "game/foundation/localization/LanguageLabel.h"

class LanguageRichText : public LanguageLabel {};
