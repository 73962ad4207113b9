// The driver's side of the notification in a process of its own, for tests that run it as
// another user: sends one text to the messenger and exits with the outcome's number
// (zokununi::NotifyOutcome), or 100 without a text.
//
//   duvidu_test_notify_writer TEXT
#include "MessengerNotify.h"

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  return static_cast<int>(zokununi::NotifyMessenger(argv[1]));
}
