#include "corvane/paths/pattern_program.h"

#include <cstddef>
#include <utility>

#include "corvane/paths/latin1_case.h"
#include "corvane/paths/pattern_tokens.h"

namespace corvane::dos {

namespace tok = pattern_tokens;

namespace {

// Deep enough for any real pattern; keeps the recursive parser and the
// matcher's recursion on negations off the end of the stack.
constexpr int kMaxDepth = 100;

struct Node {
  enum class Kind { kLiteral, kAny, kClass, kSequence, kAlternatives, kRepeat, kNot };
  Kind kind = Kind::kSequence;
  unsigned char ch = 0;
  const unsigned char* cls = nullptr;
  std::vector<Node> kids;
};

Node MakeNode(Node::Kind kind, unsigned char ch = 0) {
  Node node;
  node.kind = kind;
  node.ch = ch;
  return node;
}

// Reads one literal character (escaped or not) and steps past it.
unsigned char TakeLiteral(const unsigned char*& t) {
  if (*t == tok::kEscape) ++t;
  return *t++;
}

class Parser {
 public:
  explicit Parser(const unsigned char* tokens) : t_(tokens) {}

  bool ParseAll(Node& root) {
    root = ParseAlternatives(0);
    return ok_ && *t_ == 0;
  }

 private:
  Node ParseAlternatives(int depth) {
    Node alternatives = MakeNode(Node::Kind::kAlternatives);
    alternatives.kids.push_back(ParseSequence(depth));
    while (ok_ && *t_ == tok::kOr) {
      ++t_;
      alternatives.kids.push_back(ParseSequence(depth));
    }
    if (alternatives.kids.size() == 1) return std::move(alternatives.kids.front());
    return alternatives;
  }

  Node ParseSequence(int depth) {
    Node sequence = MakeNode(Node::Kind::kSequence);
    if (depth > kMaxDepth) ok_ = false;
    while (ok_ && *t_ != 0 && *t_ != tok::kOr && *t_ != tok::kClose) {
      if (*t_ == tok::kNot) {
        // "~#?.info" must mean "not ending in .info", so '~' takes the
        // rest of the alternative rather than the next item only.
        ++t_;
        Node negation = MakeNode(Node::Kind::kNot);
        negation.kids.push_back(ParseSequence(depth + 1));
        sequence.kids.push_back(std::move(negation));
        break;
      }
      sequence.kids.push_back(ParseItem(depth));
    }
    return sequence;
  }

  Node ParseItem(int depth) {
    if (depth > kMaxDepth) {
      ok_ = false;
      return Node{};
    }
    const unsigned char c = *t_;
    switch (c) {
      case tok::kAny:
        ++t_;
        return MakeNode(Node::Kind::kAny);
      case tok::kEmpty:
        ++t_;
        return MakeNode(Node::Kind::kSequence);
      case tok::kOpen: {
        ++t_;
        Node group = ParseAlternatives(depth + 1);
        if (*t_ != tok::kClose)
          ok_ = false;
        else
          ++t_;
        return group;
      }
      case tok::kRepeat: {
        ++t_;
        if (*t_ == 0 || *t_ == tok::kOr || *t_ == tok::kClose || *t_ == tok::kNot) {
          ok_ = false;
          return Node{};
        }
        Node repeat = MakeNode(Node::Kind::kRepeat);
        repeat.kids.push_back(ParseItem(depth + 1));
        return repeat;
      }
      case tok::kClassOpen:
      case tok::kClassNegOpen: {
        Node cls = MakeNode(Node::Kind::kClass);
        cls.cls = ++t_;
        // The tokeniser guarantees a closing byte.
        while (*t_ != tok::kClassClose) {
          if (*t_ == tok::kRange) {
            ++t_;
            TakeLiteral(t_);
          }
          TakeLiteral(t_);
        }
        ++t_;
        return cls;
      }
      case tok::kRange:
      case tok::kClassClose:
        ok_ = false;  // not produced outside classes
        ++t_;
        return Node{};
      default:
        return MakeNode(Node::Kind::kLiteral, TakeLiteral(t_));
    }
  }

  const unsigned char* t_;
  bool ok_ = true;
};

class Emitter {
 public:
  explicit Emitter(PatternProgram& program) : program_(program) {}

  void Emit(const Node& node) {
    using Op = PatternInstruction::Op;
    switch (node.kind) {
      case Node::Kind::kLiteral:
        Add(Op::kChar).ch = node.ch;
        break;
      case Node::Kind::kAny:
        Add(Op::kAny);
        break;
      case Node::Kind::kClass:
        Add(Op::kClass).cls = node.cls;
        break;
      case Node::Kind::kSequence:
        for (const Node& kid : node.kids) Emit(kid);
        break;
      case Node::Kind::kAlternatives: {
        std::vector<size_t> jumpsToEnd;
        for (size_t i = 0; i + 1 < node.kids.size(); ++i) {
          const size_t split = Here();
          Add(Op::kSplit).next = static_cast<int32_t>(split + 1);
          Emit(node.kids[i]);
          jumpsToEnd.push_back(Here());
          Add(Op::kJump);
          program_[split].alt = static_cast<int32_t>(Here());
        }
        Emit(node.kids.back());
        for (size_t jump : jumpsToEnd) program_[jump].next = static_cast<int32_t>(Here());
        break;
      }
      case Node::Kind::kRepeat: {
        const size_t split = Here();
        Add(Op::kSplit).next = static_cast<int32_t>(split + 1);
        Emit(node.kids.front());
        Add(Op::kJump).next = static_cast<int32_t>(split);
        program_[split].alt = static_cast<int32_t>(Here());
        break;
      }
      case Node::Kind::kNot: {
        const size_t negation = Here();
        Add(Op::kNot);
        Emit(node.kids.front());
        Add(Op::kAccept);
        program_[negation].next = static_cast<int32_t>(Here());
        break;
      }
    }
  }

  void Finish() { Add(PatternInstruction::Op::kAccept); }

 private:
  size_t Here() const { return program_.size(); }
  PatternInstruction& Add(PatternInstruction::Op op) {
    program_.push_back(PatternInstruction{op});
    return program_.back();
  }

  PatternProgram& program_;
};

bool InClass(const unsigned char* t, unsigned char c) {
  while (*t != tok::kClassClose) {
    if (*t == tok::kRange) {
      ++t;
      const unsigned char low = TakeLiteral(t);
      const unsigned char high = TakeLiteral(t);
      if (c >= low && c <= high) return true;
    } else if (TakeLiteral(t) == c) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool CompilePattern(const unsigned char* tokens, PatternProgram& program) {
  program.clear();
  Node root;
  if (!Parser(tokens).ParseAll(root)) return false;
  Emitter emitter(program);
  emitter.Emit(root);
  emitter.Finish();
  return true;
}

bool ClassMatches(const unsigned char* cls, unsigned char c, bool ignoreCase) {
  const bool negated = cls[-1] == tok::kClassNegOpen;
  bool in = InClass(cls, c);
  if (!in && ignoreCase) in = InClass(cls, ToLowerLatin1(c)) || InClass(cls, ToUpperLatin1(c));
  return in != negated;
}

}  // namespace corvane::dos
