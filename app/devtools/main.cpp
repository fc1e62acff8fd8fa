// The developer's tools at a shell: `devtools help` lists the subcommands.
#include <iostream>
#include <string>
#include <vector>

#include "app/devtools/DevtoolsCommands.h"

int main(int argc, char** argv) {
  return devtools_app::RunDevtoolsCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
