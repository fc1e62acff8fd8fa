#pragma once
// Opens an outside link (the store's listing, a mailto link) through the platform's bridge to
// the operating system; without the bridge the link is only logged.
#include <string>

void OpenLink(const std::string& url);
