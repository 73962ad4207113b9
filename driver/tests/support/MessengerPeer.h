// A test messenger in another process (duvidu_test_messenger_peer), for tests of the driver's
// notification: started with the options of that program, ready once the constructor returns.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace driver::test {

// The events of a peer started with --answer-when-told: it sets the read event once it has logged
// a message, and answers that message when the test sets the answer event.
inline constexpr const char* kPeerReadEventName = "Global\\Duvidu_Test_MessageRead";
inline constexpr const char* kPeerAnswerEventName = "Global\\Duvidu_Test_Answer";

class MessengerPeer {
 public:
  // Starts the peer, appending the messages it reads to `log`, and waits until it said it is
  // ready (or ended without saying so: Ready() is then false).
  explicit MessengerPeer(const std::filesystem::path& log, const std::vector<std::string>& options = {});
  ~MessengerPeer();
  MessengerPeer(const MessengerPeer&) = delete;
  MessengerPeer& operator=(const MessengerPeer&) = delete;

  bool Ready() const { return ready_; }
  pid_t Pid() const { return pid_; }
  // Sets the terminal event and returns the peer's exit status (-1 when it did not exit normally).
  int Stop();
  // Waits for the peer to end by itself; its exit status, or -1 when it was killed.
  int Wait();
  // Kills the peer and waits for it.
  void Kill();

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

// The message file's bytes as the peer logged them, or as they lie in the file.
std::string ReadFileBytes(const std::filesystem::path& file);

// The message file's 2024 bytes for a type-1 text, as the peer logs them.
std::string TextRecordBytes(const std::string& text);

}  // namespace driver::test
