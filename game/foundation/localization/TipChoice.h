#pragma once
// How a tip label picks its tip: any of `number` once the player went through the
// in-stage tutorials (store flag "TutSettings" not 0), else one of the first
// `beginnerCount`; the text key is the tip pattern with the number in place of {0}.
#include <string>
#include <string_view>

namespace language {

int DrawTipNumber(int number, int beginnerCount);
std::string TipKey(std::string_view tipStr, int n);

}  // namespace language
