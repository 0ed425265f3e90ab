#include "corvane/host/errorhelp_index.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "corvane/host/substring_automaton.h"
#include "corvane/paths/latin1_case.h"
#include "corvane/paths/pattern.h"

namespace corvane {

namespace {

constexpr uint32_t kNone = SubstringAutomaton::kNone;

std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(dos::ToUpperLatin1(static_cast<unsigned char>(c)));
  return folded;
}

// The longest run of plain characters that every text a wildcard matches
// must hold, or none when the pattern has no such run (alternatives or a
// '~' at the top). Lines without it need not run the pattern at all.
std::string RequiredText(std::string_view pattern) {
  std::string best;
  std::string run;
  auto endRun = [&] {
    if (run.size() > best.size()) best = run;
    run.clear();
  };
  // Steps over one item: a character, an escape, a class or a group.
  auto skipItem = [&](size_t& at) {
    if (at >= pattern.size()) return;
    const char c = pattern[at++];
    if (c == '\'') {
      ++at;
    } else if (c == '[') {
      if (at < pattern.size() && pattern[at] == '~') ++at;
      if (at < pattern.size() && pattern[at] == ']') ++at;  // a ']' first is a member
      while (at < pattern.size() && pattern[at] != ']') at += pattern[at] == '\'' ? 2 : 1;
      ++at;
    } else if (c == '(') {
      for (int depth = 1; at < pattern.size() && depth > 0; ++at) {
        if (pattern[at] == '\'') {
          ++at;
        } else if (pattern[at] == '(') {
          ++depth;
        } else if (pattern[at] == ')') {
          --depth;
        }
      }
    }
  };
  for (size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    if (c == '|' || c == '~') return "";
    if (c == '\'' && at + 1 < pattern.size()) {
      run += pattern[at + 1];
      at += 2;
    } else if (c == '#') {
      endRun();
      ++at;
      skipItem(at);
    } else if (c == '?' || c == '%' || c == '[' || c == '(' || c == ')') {
      endRun();
      skipItem(at);
    } else {
      run += c;
      ++at;
    }
  }
  endRun();
  return best;
}

void KeepSmallest(std::unordered_map<std::string, uint32_t>& table, std::string key,
                  uint32_t entry) {
  auto [at, added] = table.emplace(std::move(key), entry);
  if (!added && entry < at->second) at->second = entry;
}

// The patterns of one compiler kind's entries. Entries are numbered in list
// order, so the smallest number found is the entry that comes first.
class KindPatterns {
 public:
  void Add(const ErrorPattern& pattern, uint32_t entry) {
    const bool withCase = pattern.ep_CaseSensitive != 0;
    switch (pattern.ep_Kind) {
      case EPK_SUBSTRING:
        (withCase ? exact_ : folded_).Add(pattern.ep_Text, entry);
        break;
      case EPK_LINE:
        if (withCase) {
          KeepSmallest(exactLines_, pattern.ep_Text, entry);
        } else {
          KeepSmallest(foldedLines_, Folded(pattern.ep_Text), entry);
        }
        break;
      case EPK_WILDCARD:
        // "#?(P)" matches a line exactly when P matches one of its endings,
        // which is how a help pattern is tried: one run instead of one per ending.
        if (std::optional<dos::CompiledPattern> compiled =
                dos::CompiledPattern::Compile("#?(" + pattern.ep_Text + ")", withCase)) {
          std::string required = RequiredText(pattern.ep_Text);
          wildcards_.push_back(
              {entry, std::move(*compiled), withCase ? required : Folded(required), withCase});
        }
        break;
      default:
        break;  // never matches
    }
  }

  void Finish() {
    exact_.Finish();
    folded_.Finish();
  }

  uint32_t FirstEntry(std::string_view line) const {
    uint32_t best = folded_.Smallest(line, kNone);
    best = exact_.Smallest(line, best);
    if (!exactLines_.empty()) {
      if (auto at = exactLines_.find(std::string(line)); at != exactLines_.end()) {
        best = std::min(best, at->second);
      }
    }
    if (!foldedLines_.empty()) {
      if (auto at = foldedLines_.find(Folded(line)); at != foldedLines_.end()) {
        best = std::min(best, at->second);
      }
    }
    // In list order: only a wildcard of an earlier entry can still win.
    std::string folded;
    for (const Wildcard& wildcard : wildcards_) {
      if (wildcard.entry >= best) break;
      if (!wildcard.required.empty()) {
        if (!wildcard.withCase && folded.empty()) folded = Folded(line);
        const std::string_view text = wildcard.withCase ? line : std::string_view(folded);
        if (text.find(wildcard.required) == std::string_view::npos) continue;
      }
      if (wildcard.pattern.Matches(line)) return wildcard.entry;
    }
    return best;
  }

 private:
  struct Wildcard {
    uint32_t entry;
    dos::CompiledPattern pattern;
    std::string required;  // folded unless withCase
    bool withCase;
  };

  SubstringAutomaton folded_{true};
  SubstringAutomaton exact_{false};
  std::unordered_map<std::string, uint32_t> foldedLines_;
  std::unordered_map<std::string, uint32_t> exactLines_;
  std::vector<Wildcard> wildcards_;  // in entry order
};

class ErrorHelpIndex : public CompiledErrorHelp {
 public:
  explicit ErrorHelpIndex(const ErrorHelpList& list) {
    for (const ErrorHelp& entry : list) {
      const auto number = static_cast<uint32_t>(entries_.size());
      entries_.push_back(&entry);
      KindPatterns& kind = kinds_[entry.eh_CompilerType];
      for (const ErrorPattern& pattern : entry.eh_Patterns) kind.Add(pattern, number);
    }
    for (auto& [kind, patterns] : kinds_) patterns.Finish();
  }

  bool Covers(const ErrorHelpList& list) const override {
    if (list.size() != entries_.size()) return false;
    return list.empty() || (&list.front() == entries_.front() && &list.back() == entries_.back());
  }

  const ErrorHelp* FindFirst(std::string_view line, int32_t compilerType) const override {
    auto kind = kinds_.find(compilerType);
    if (kind == kinds_.end()) return nullptr;
    const uint32_t entry = kind->second.FirstEntry(line);
    return entry == kNone ? nullptr : entries_[entry];
  }

 private:
  std::vector<const ErrorHelp*> entries_;
  std::map<int32_t, KindPatterns> kinds_;
};

}  // namespace

std::shared_ptr<const CompiledErrorHelp> CompileErrorHelp(const ErrorHelpList& list) {
  return std::make_shared<const ErrorHelpIndex>(list);
}

}  // namespace corvane
