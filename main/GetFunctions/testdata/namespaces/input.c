#ifdef __cplusplus
extern "C" {
#endif

int c_api(void) { return 0; }
struct Handle { int fd; };

#ifdef __cplusplus
}
#endif

namespace outer {
namespace inner {
void work(int n) {
}
}  // namespace inner

class Widget {
  int size;
  int Size() const { return size; }
};

int Widget::Count() const {
  return 1;
}
}  // namespace outer

namespace a::b {
void nestedNamed() {}
}

namespace {
int hidden() { return 0; }
}

namespace std _GLIBCXX_VISIBILITY(default)
{
template <typename T>
inline T larger(T a, T b) { return a < b ? b : a; }
}

namespace alias = outer::inner;
using namespace outer;
extern "C" int declaredOnly(void);

extern "C++" {
void cxxLinkage() {}
}

int afterAll(void) { return 1; }
