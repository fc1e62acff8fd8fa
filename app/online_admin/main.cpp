/*
 * Passes the arguments after the program name to RunAdminCommand, whose result becomes the exit
 * status.
 */
#include <iostream>

#include "app/online_admin/AdminCommands.h"

int main(int argc, char** argv) {
  return online_admin::RunAdminCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
