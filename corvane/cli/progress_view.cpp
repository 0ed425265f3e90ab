#include "corvane/cli/progress_view.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace corvane::cli {

namespace {

// Redraws come at most this often; the last state is drawn on closing.
constexpr auto kRedrawEvery = std::chrono::milliseconds(80);
constexpr size_t kBarWidth = 24;
constexpr size_t kDefaultWidth = 80;

size_t TerminalWidth(FILE* stream) {
  winsize size{};
  if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 20) return size.ws_col;
  return kDefaultWidth;
}

}  // namespace

std::string FirstTextLine(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) return text.substr(start, end - start);
    start = end + 1;
  }
  return "";
}

ProgressView::ProgressView(FILE* stream, bool colourAllowed)
    : stream_(stream), terminal_(isatty(fileno(stream)) != 0), style_(stream, colourAllowed) {}

ProgressView::~ProgressView() {
  if (dialogs_) dialogs_->SetProgressObserver(nullptr);
  if (lineOpen_) std::fputc('\n', stream_);
}

void ProgressView::Attach(Dialogs& dialogs) {
  dialogs_ = &dialogs;
  dialogs.SetProgressObserver(
      [this](const ProgressWindow& window, ProgressEvent event) { Show(window, event); });
}

void ProgressView::Show(const ProgressWindow& window, ProgressEvent event) {
  switch (event) {
    case ProgressEvent::kOpened:
      std::fprintf(stream_, "%s\n", Latin1ToUtf8(FirstTextLine(window.pw_Text)).c_str());
      lastDrawn_ = {};
      if (terminal_) Draw(window);
      break;
    case ProgressEvent::kMoved:
      if (terminal_ && std::chrono::steady_clock::now() - lastDrawn_ >= kRedrawEvery) {
        Draw(window);
      }
      break;
    case ProgressEvent::kClosed:
      if (terminal_) {
        Draw(window);
        std::fputc('\n', stream_);
        lineOpen_ = false;
      } else {
        std::fprintf(stream_, "  %u of %u%s\n", window.pw_Value, window.pw_Max,
                     window.pw_Cancelled ? ", cancelled" : "");
      }
      break;
  }
  std::fflush(stream_);
}

void ProgressView::Draw(const ProgressWindow& window) {
  lastDrawn_ = std::chrono::steady_clock::now();
  const uint32_t max = std::max<uint32_t>(window.pw_Max, 1);
  const uint32_t value = std::min(window.pw_Value, max);
  const size_t filled = static_cast<size_t>(uint64_t{value} * kBarWidth / max);
  std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, '.');
  std::string line = "[" + style_.Paint(bar, Colour::kCyan) + "] " +
                     std::to_string(uint64_t{value} * 100 / max) + "% " +
                     std::to_string(window.pw_Value) + "/" + std::to_string(window.pw_Max);
  if (window.pw_Cancelled) line += " " + style_.Paint("cancelled", Colour::kYellow);
  // The second line fills what is left of the row, cut from the left.
  std::string second = window.pw_SecondLine;  // Latin-1: one byte a character
  const size_t used = kBarWidth + 2 + std::to_string(window.pw_Value).size() * 2 + 10;
  const size_t width = TerminalWidth(stream_);
  if (!second.empty() && width > used + 4) {
    const size_t room = width - used - 2;
    if (second.size() > room) second = "..." + second.substr(second.size() - (room - 3));
    line += "  " + Latin1ToUtf8(second);
  }
  std::fprintf(stream_, "\r\x1b[K%s", line.c_str());
  lineOpen_ = true;
}

}  // namespace corvane::cli
