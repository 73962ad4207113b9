/*
 * Runs the application object and returns its result as the exit status.
 */
#include "ClummsgApp.h"

int main(int argc, char** argv) {
  ClummsgApp app;
  return app.Run(argc, argv);
}
