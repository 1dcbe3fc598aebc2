// Choosing the X11 back end: only when it is wanted and a server answers.
#include "x11_fixture.h"

#include <cstdlib>

#include "platform/display/x11/open_x11.h"

namespace q88::test {
namespace {

// Sets an environment variable for one scope (null unsets it).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    had_ = std::getenv(name) != nullptr;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST_F(X11Test, OpensOnlyWhenWantedAndReachable) {
  struct Case {
    const char* q88_display;
    const char* display;  // "server" stands for the test's own Xvfb
    bool opens;
  };
  const Case cases[] = {
      {nullptr, "server", true},   {"", "server", true},       {"x11", "server", true},
      {"headless", "server", false}, {nullptr, nullptr, false}, {nullptr, "", false},
      {nullptr, ":987", false},    // nobody listens there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.q88_display ? c.q88_display : "(unset)") + " / " + (c.display ? c.display : "(unset)"));
    std::string display = c.display != nullptr && std::string(c.display) == "server" ? server_.display_name()
                          : c.display != nullptr                                     ? c.display
                                                                                     : "";
    ScopedEnv q88("Q88_DISPLAY", c.q88_display);
    ScopedEnv env("DISPLAY", c.display != nullptr ? display.c_str() : nullptr);
    auto backend = plat::display::x11::OpenX11BackendIfWanted();
    EXPECT_EQ(backend != nullptr, c.opens);
    if (backend != nullptr) {
      EXPECT_STREQ(backend->Name(), "x11");
    }
  }
}

}  // namespace
}  // namespace q88::test
