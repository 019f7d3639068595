/*
 * Formats printf-style messages and either collects them in a Status or prints them at once. The
 * variadic calls end in the virtual Add, so the sink's type decides where the text goes. Failure
 * lives in flags apart from the messages, so an Error message alone leaves a Status Ok.
 */
#include "core/status.h"

#include <cstdarg>
#include <utility>

namespace zenomap {

namespace {

const char* PrefixOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return "Warning: ";
    case MessageKind::Error: return "Error: ";
    case MessageKind::Info: break;
  }
  return "";
}

}  // namespace

// Expects the enclosing function's last named parameter to be called format, and declares values
// in that function's scope, so it fits once per body.
#define ZM_ADD(kind)                     \
  va_list values;                        \
  va_start(values, format);              \
  Add(kind, FormatText(format, values)); \
  va_end(values)

void MessageSink::Info(const char* format, ...) { ZM_ADD(MessageKind::Info); }
void MessageSink::Warning(const char* format, ...) { ZM_ADD(MessageKind::Warning); }
void MessageSink::Error(const char* format, ...) { ZM_ADD(MessageKind::Error); }

void Status::Add(MessageKind kind, std::string text) { messages_.push_back({kind, std::move(text)}); }

void Status::Fail(const char* format, ...) {
  ZM_ADD(MessageKind::Error);
  failed_ = true;
}

void Status::Stop(const char* format, ...) {
  ZM_ADD(MessageKind::Error);
  MarkStopped();
}

#undef ZM_ADD

void Status::Append(Status other) {
  if (messages_.empty()) {
    messages_ = std::move(other.messages_);
  } else {
    for (Message& message : other.messages_) messages_.push_back(std::move(message));
  }
  // The flags only accumulate: appending an Ok status to a failed one leaves it failed.
  failed_ = failed_ || other.failed_;
  stopped_ = stopped_ || other.stopped_;
}

std::vector<std::string> Status::ErrorTexts() const {
  std::vector<std::string> texts;
  for (const Message& message : messages_)
    if (message.Kind == MessageKind::Error) texts.push_back(message.Text);
  return texts;
}

void ConsoleSink::Add(MessageKind kind, std::string text) { EmitText(PrefixOf(kind), text); }

void PrintMessages(const Status& status) {
  for (const Message& message : status.Messages()) EmitText(PrefixOf(message.Kind), message.Text);
}

bool PrintedOk(const Status& status) {
  PrintMessages(status);
  return status.Ok();
}

void PrintMessagesAndStopOnFailure(const Status& status) {
  PrintMessages(status);
  // Tested after printing, so the reasons are shown before the run ends.
  if (status.Failed()) EndAfterFatalMessage();
}

}  // namespace zenomap
