#include "corvane/paths/pattern_matcher.h"

#include <limits>
#include <unordered_map>
#include <vector>

#include "corvane/paths/latin1_case.h"

namespace corvane::dos {

namespace {

using Op = PatternInstruction::Op;

class Matcher {
 public:
  Matcher(const PatternProgram& program, const unsigned char* text, size_t length, bool ignoreCase)
      : program_(program), text_(text), length_(length), ignoreCase_(ignoreCase) {}

  bool Matches() {
    const std::vector<char> ends = Run(0, 0);
    return ends.size() == length_ + 1 && ends[length_] != 0;
  }

 private:
  // One pass of the (sub)program starting at instruction start against the
  // text from position from. Answers, for end positions from on, whether the
  // text between from and the end is matched; the answer stops where the
  // pass ran out of states, and every end past that is unmatched.
  std::vector<char> Run(int32_t start, size_t from) {
    Pass pass(program_.size(), from);
    std::vector<int32_t> current;
    std::vector<int32_t> next;
    pass.ends.push_back(0);
    AddClosure(pass, start, from, current);
    for (size_t pos = from;; ++pos) {
      if (pos - from < pass.resumes.size()) {
        for (const Resume& resume : pass.resumes[pos - from]) {
          --pass.resumesLeft;
          if (!resume.lasting) {
            AddClosure(pass, resume.state, pos, current);
          } else if (!pass.isLasting[resume.state]) {
            pass.isLasting[resume.state] = 1;
            pass.lasting.push_back(resume.state);
          }
        }
      }
      for (int32_t state : pass.lasting) AddClosure(pass, state, pos, current);
      if (pos == length_) break;
      pass.ends.push_back(0);
      next.clear();
      for (int32_t state : current)
        if (Consumes(program_[state], text_[pos])) AddClosure(pass, state + 1, pos + 1, next);
      current.swap(next);
      if (current.empty() && pass.resumesLeft == 0 && pass.lasting.empty()) break;
    }
    return std::move(pass.ends);
  }

  // Where a negation lets the match go on: at one position, or, once its
  // body can no longer match, at every position from there on.
  struct Resume {
    int32_t state;
    bool lasting;
  };

  struct Pass {
    Pass(size_t states, size_t start)
        : from(start), isLasting(states, 0), seenAt(states, std::numeric_limits<size_t>::max()) {}
    size_t from;
    std::vector<char> ends;                    // by position - from
    std::vector<std::vector<Resume>> resumes;  // by position - from, grown on demand
    size_t resumesLeft = 0;
    std::vector<int32_t> lasting;
    std::vector<char> isLasting;
    std::vector<size_t> seenAt;  // position at which a state was last added
    std::vector<int32_t> stack;
  };

  void Schedule(Pass& pass, size_t pos, int32_t state, bool lasting) {
    const size_t index = pos - pass.from;
    if (pass.resumes.size() <= index) pass.resumes.resize(index + 1);
    pass.resumes[index].push_back(Resume{state, lasting});
    ++pass.resumesLeft;
  }

  // Adds state and everything reachable from it without reading a character.
  void AddClosure(Pass& pass, int32_t state, size_t pos, std::vector<int32_t>& list) {
    pass.stack.push_back(state);
    while (!pass.stack.empty()) {
      const int32_t s = pass.stack.back();
      pass.stack.pop_back();
      if (pass.seenAt[s] == pos) continue;
      pass.seenAt[s] = pos;
      const PatternInstruction& in = program_[s];
      switch (in.op) {
        case Op::kJump:
          pass.stack.push_back(in.next);
          break;
        case Op::kSplit:
          pass.stack.push_back(in.next);
          pass.stack.push_back(in.alt);
          break;
        case Op::kAccept:
          pass.ends[pos - pass.from] = 1;
          break;
        case Op::kNot: {
          const std::vector<char>& negated = NegatedEnds(s, pos);
          if (!negated[0]) pass.stack.push_back(in.next);
          for (size_t i = 1; i < negated.size(); ++i)
            if (!negated[i]) Schedule(pass, pos + i, in.next, false);
          if (pos + negated.size() <= length_) Schedule(pass, pos + negated.size(), in.next, true);
          break;
        }
        default:
          list.push_back(s);
      }
    }
  }

  // Run of a negation's body, kept because a negation inside a repeat or
  // behind "#?" is reached at the same position from several paths.
  const std::vector<char>& NegatedEnds(int32_t negation, size_t pos) {
    const size_t key = static_cast<size_t>(negation) * (length_ + 1) + pos;
    auto found = negatedEnds_.find(key);
    if (found != negatedEnds_.end()) return found->second;
    std::vector<char> ends = Run(negation + 1, pos);
    return negatedEnds_.emplace(key, std::move(ends)).first->second;
  }

  bool Consumes(const PatternInstruction& in, unsigned char c) const {
    switch (in.op) {
      case Op::kChar:
        return ignoreCase_ ? ToLowerLatin1(in.ch) == ToLowerLatin1(c) : in.ch == c;
      case Op::kAny:
        return true;
      case Op::kClass:
        return ClassMatches(in.cls, c, ignoreCase_);
      default:
        return false;
    }
  }

  const PatternProgram& program_;
  const unsigned char* text_;
  size_t length_;
  bool ignoreCase_;
  std::unordered_map<size_t, std::vector<char>> negatedEnds_;
};

}  // namespace

bool RunPattern(const PatternProgram& program, const unsigned char* text, size_t length,
                bool ignoreCase) {
  return Matcher(program, text, length, ignoreCase).Matches();
}

}  // namespace corvane::dos
