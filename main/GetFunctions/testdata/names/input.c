Foo &get(void)
{
  return foo;
}

const Bar &&take(Bar &&b) { return b; }

static void (*handlerFor(int signal))(int)
{
  return 0;
}

static int (*(*table(void))(char))(long) {
  return 0;
}

int (parenthesised)(int x) { return x; }

struct Derived : Base {
  void run() override {}
};

void Derived::stop() noexcept {
}

void Derived::pause() noexcept(false) {
}

auto Derived::size() const -> size_t {
  return 0;
}

auto twice(int x) -> decltype(x * 2) {
  return x * 2;
}

void Derived::moved() && {}

Derived::Derived(int x) : Base{x}, count{0}, name("d") {
}

Derived::Derived() : count{0} {
}

Derived::~Derived() = default;

bool Derived::operator==(const Derived &other) const {
  return true;
}

Derived &Derived::operator=(const Derived &other) {
  return *this;
}

Derived operator*(const Derived &a, int n) {
  return a;
}

auto lambda = [](int x) { return x; };

void *operator new(size_t size, Arena &arena) {
  return arena.take(size);
}

Derived::operator bool() const {
  return true;
}

extern __inline int
strchr_inline (const char *s, int c) __THROW
{
  return 0;
}

inline bool
operator<(const Iter &a, const Iter &b)
_GLIBCXX_NOEXCEPT_IF(noexcept(a.less(b)))
{ return a.less(b); }

static __inline unsigned short
__bswap_16 (unsigned short x)
{
  return x;
}

int attributed(void) __attribute__((cold)) { return 0; }

/* the remainder operator for numbers
 */
inline int remainder(int a, int b) { return a % b; }

template <> inline QWindow *qobject_cast<QWindow *>(QObject *o)
{
  return o;
}

inline string
to_string(int value)
#if USE_ABI && (BITS * SIZE) <= 32
  noexcept // fits the buffer
#endif
{
  return string();
}

template <typename T>
bool operator==(const Iter<T> &a, const Iter<T> &b)
  requires requires { { a.base() == b.base() } -> convertible_to<bool>; }
{
  return a.base() == b.base();
}

inline long
encode(int a, int b)     // both not negative, really
{
  return a + b;
}

template <typename T>
concept Sized = requires(T &t) { t.size(); };
