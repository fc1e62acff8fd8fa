#pragma once
// Upper case for shown texts: every letter outside rich-text tags ("<color=#fff>" stays
// as it is), Unicode letters included.
#include <string>
#include <string_view>

namespace language {

std::string ToUpperText(std::string_view text);

}  // namespace language
