// What an operation has to say, returned to its caller instead of printed.
//
// A reader or a check collects its messages in a Status, in the order it
// would have printed them, and says whether it failed. The caller decides:
// the program prints them (PrintMessages) and stops on a failure; a tool
// shows them its own way; a test compares them. Texts are formatted exactly
// as PrintInfo, PrintWarning and PrintError format theirs, so that printing
// a Status gives the bytes the direct calls gave.
//
// A stage that prints while it works (progress, warnings as they happen)
// takes a MessageSink: the program passes one that prints at once, a test or
// a tool one that collects. A Status is such a sink.
#pragma once

#include <string>
#include <vector>

#include "core/messages.h"

namespace zenomap {

enum class MessageKind { Info, Warning, Error };

struct Message {
  MessageKind Kind;
  std::string Text;  // as formatted, without prefix or line end
};

// Takes messages as they come.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Add(MessageKind kind, std::string text) = 0;

  void Info(const char* format, ...) ZM_PRINTF(2, 3);
  void Warning(const char* format, ...) ZM_PRINTF(2, 3);
  // An error that the operation reports and goes on from.
  void Error(const char* format, ...) ZM_PRINTF(2, 3);

 protected:
  MessageSink() = default;
  MessageSink(const MessageSink&) = default;
  MessageSink& operator=(const MessageSink&) = default;
};

// The messages of one operation and whether it failed. An empty Status
// allocates nothing. A Status returned and dropped would be a failure no one
// stops on, so the compiler refuses to drop one.
class [[nodiscard]] Status final : public MessageSink {
 public:
  Status() = default;

  void Add(MessageKind kind, std::string text) override;
  // An error that ends the operation: the Status is failed from here on.
  void Fail(const char* format, ...) ZM_PRINTF(2, 3);
  // Marks the Status failed without a message of its own (the messages
  // already added say why).
  void MarkFailed() { failed_ = true; }
  // A failure whose message is all there is to say, such as a file that
  // cannot be opened, named with the reason: a caller that follows a
  // failure with a line of its own ("Cannot write planet file.") passes
  // this one on as it is, and the run stops with the message alone, where
  // it was found. Failed() and Stopped() are then both true.
  void Stop(const char* format, ...) ZM_PRINTF(2, 3);
  void MarkStopped() { failed_ = stopped_ = true; }
  // The other's messages after this one's; failed (stopped) when either is.
  void Append(Status other);

  bool Ok() const { return !failed_; }
  bool Failed() const { return failed_; }
  bool Stopped() const { return stopped_; }
  const std::vector<Message>& Messages() const { return messages_; }
  // The texts of the Error messages, in order.
  std::vector<std::string> ErrorTexts() const;

 private:
  std::vector<Message> messages_;
  bool failed_ = false;
  bool stopped_ = false;
};

// A sink that prints every message at once, as PrintInfo, PrintWarning and
// PrintError do.
class ConsoleSink final : public MessageSink {
 public:
  void Add(MessageKind kind, std::string text) override;
};

// Prints the messages in order, each as its print operation would.
void PrintMessages(const Status& status);

// Prints the messages and says whether the operation succeeded, for a caller
// that goes on either way.
bool PrintedOk(const Status& status);

// Prints the messages; when the Status failed, stops the run as FatalError
// does after its message (the follow-up line, exit status 255).
void PrintMessagesAndStopOnFailure(const Status& status);

}  // namespace zenomap
