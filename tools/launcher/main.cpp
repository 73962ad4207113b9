#include "ZubQuickApp.h"

int main(int argc, char** argv) {
  CZubQuickApp app;
  return app.Run(argc, argv);
}
