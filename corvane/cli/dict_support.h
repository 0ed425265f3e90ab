// What the dict commands share: the current dictionary loaded through the
// plug-in, the questions it may ask, and Ctrl-C as the progress window's
// Cancel button.
#pragma once

#include <atomic>
#include <csignal>
#include <string>
#include <vector>

#include "corvane/cli/cli.h"

namespace corvane::cli {

// The dictionary file on this machine.
std::string DictionaryHostPath(Host& host);

// Makes the dictionary current through the plug-in; none, with the reason
// printed, when there is none to be had. Release it with ReleaseDictionary.
LexDictionary* LoadCurrentDictionary(Host& host, Context& context, const char* command);
void ReleaseDictionary(Host& host);

// Requesters and prompts are answered from the answers given, then on a
// terminal when there is one.
void SetUpQuestions(Host& host, const std::vector<int32_t>& answers);

// While it lives, Ctrl-C presses the Cancel button of the progress window
// shown, instead of ending the program.
class InterruptAsCancel {
 public:
  explicit InterruptAsCancel(Host& host);
  ~InterruptAsCancel();
  InterruptAsCancel(const InterruptAsCancel&) = delete;
  InterruptAsCancel& operator=(const InterruptAsCancel&) = delete;

 private:
  Host& host_;
  struct sigaction previous_ {};
};

// The issues a dictionary build met, as its list window shows them.
void PrintBuildIssues(Context& context, const HostApp& app, const TextListShown& shown);

// "--answer N" at args[i]; false with the reason printed when N is no number.
bool TakeAnswer(Context& context, const char* command, const std::vector<std::string>& args,
                size_t& i, std::vector<int32_t>& answers);

}  // namespace corvane::cli
