#include <iostream>

#include "app/standard_options.h"
#include "app/vell_app.h"

// The one application object, made before main runs.
CVellApp theApp;

int main(int argc, char** argv) {
  // Answered before the application (and with it any connection to a display) starts.
  if (AnswerStandardOptions(argc, argv, std::cout)) return std::cout ? 0 : 1;
  return theApp.Run(argc, argv);
}
