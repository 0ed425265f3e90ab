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
          wildcards_.push_back({entry, std::move(*compiled)});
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
    for (const Wildcard& wildcard : wildcards_) {
      if (wildcard.entry >= best) break;
      if (wildcard.pattern.Matches(line)) return wildcard.entry;
    }
    return best;
  }

 private:
  struct Wildcard {
    uint32_t entry;
    dos::CompiledPattern pattern;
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
