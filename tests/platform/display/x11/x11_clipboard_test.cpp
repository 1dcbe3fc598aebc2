// The CLIPBOARD selection between the back end and another client.
#include "x11_fixture.h"

#include <X11/Xatom.h>

#include <atomic>
#include <thread>

#include "platform/display/x11/properties.h"

namespace q88::test {
namespace {

using plat::display::x11::ReadByteProperty;
using plat::display::x11::ReadWindowProperty;

// X11ClipboardTest reopens the back end with a short clipboard timeout and makes a 1 x 1 requestor
// window on the test's own connection; Convert then plays another program pasting from the back
// end, which owns the selection after SetClipboardText. ForeignOwner works the other way round: a
// separate connection and thread own CLIPBOARD and answer the back end in one piece, never, or in
// INCR parts. The tests check the targets and encodings the back end serves, reading its own
// selection, losing ownership, and pasting from each kind of foreign owner.
class X11ClipboardTest : public X11Test {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    plat::display::x11::X11Options options;
    // 300 ms keeps the silent-owner case well inside its two-second limit.
    options.clipboard_timeout_ms = 300;
    OpenBackend(options);
    requestor_ = XCreateSimpleWindow(client_, DefaultRootWindow(client_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(client_, requestor_, PropertyChangeMask);
    clipboard_ = XInternAtom(client_, "CLIPBOARD", False);
  }

  // Asks the owner for `target` the way another program does; false when refused.
  bool Convert(Atom target, std::string* bytes, std::vector<unsigned long>* atoms) {
    Atom property = XInternAtom(client_, "TEST_PASTE", False);
    // The owner is asked to write the answer into TEST_PASTE on requestor_.
    XConvertSelection(client_, clipboard_, target, property, requestor_, CurrentTime);
    XSync(client_, False);
    XEvent event{};
    // The back end runs on this thread and answers only while PumpUntil has it wait for events;
    // XCheckTypedWindowEvent takes the reply off client_'s queue without blocking.
    bool answered = PumpUntil([&] { return XCheckTypedWindowEvent(client_, requestor_, SelectionNotify, &event); });
    // A property of None in the reply is the owner's refusal.
    if (!answered || event.xselection.property == None) return false;
    // A non-null bytes reads the answer as bytes of type target; otherwise the answer is read as
    // an atom list, so atoms must be non-null when bytes is null.
    if (bytes != nullptr) return ReadByteProperty(client_, requestor_, property, target, *bytes);
    *atoms = ReadWindowProperty(client_, requestor_, property, XA_ATOM);
    return true;
  }

  Window requestor_ = 0;
  Atom clipboard_ = 0;
};

TEST_F(X11ClipboardTest, CopiedTextIsServedAsUtf8AndLatin1) {
  const std::string text = "燒錄完成. café";
  // After this call the back end owns CLIPBOARD and serves the requests below.
  ASSERT_TRUE(backend_->SetClipboardText(text));
  std::vector<unsigned long> targets;
  ASSERT_TRUE(Convert(XInternAtom(client_, "TARGETS", False), nullptr, &targets));
  EXPECT_NE(std::find(targets.begin(), targets.end(), XInternAtom(client_, "UTF8_STRING", False)), targets.end());

  std::string utf8;
  ASSERT_TRUE(Convert(XInternAtom(client_, "UTF8_STRING", False), &utf8, nullptr));
  EXPECT_EQ(utf8, text);
  std::string latin1;
  ASSERT_TRUE(Convert(XA_STRING, &latin1, nullptr));
  // In STRING each of the four CJK characters becomes one '?', while é fits Latin-1 as the byte
  // 0xE9.
  EXPECT_EQ(latin1, "????. caf\xE9");
  // No PNG target is offered, so the request is refused.
  EXPECT_FALSE(Convert(XInternAtom(client_, "image/png", False), &latin1, nullptr));

  // Reading our own selection needs no round trip.
  std::string back;
  ASSERT_TRUE(backend_->GetClipboardText(back));
  EXPECT_EQ(back, text);

  // Another client takes the clipboard (and never answers): our old text is not handed out.
  XSetSelectionOwner(client_, clipboard_, requestor_, CurrentTime);
  // The change of owner has to be on the server before the back end asks.
  XSync(client_, False);
  back.clear();
  // back was cleared first, so the empty result shows nothing was written on failure.
  EXPECT_FALSE(backend_->GetClipboardText(back));
  EXPECT_EQ(back, "");
}

// Another program owns the clipboard and answers (or not) from its own thread.
class ForeignOwner {
 public:
  // kAnswers writes the whole text at once, kSilent ignores every request, and kIncremental
  // announces INCR and then sends parts.
  enum class Mode { kAnswers, kSilent, kIncremental };

  // The owner has its own connection on the same server, and ownership is synced before the thread
  // starts, so the back end's first request already finds it.
  ForeignOwner(const std::string& display_name, std::string text, Mode mode) : text_(std::move(text)), mode_(mode) {
    display_ = XOpenDisplay(display_name.c_str());
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False), window_, CurrentTime);
    XSync(display_, False);
    thread_ = std::thread([this] { Serve(); });
  }
  // stop_ ends Serve's loop; the join comes before XCloseDisplay because the thread uses display_.
  ~ForeignOwner() {
    stop_ = true;
    thread_.join();
    XCloseDisplay(display_);
  }

 private:
  // An INCR transfer: each deletion of the property by the requestor asks for the next part.
  void SendNextPart(const XPropertyEvent& event) {
    // Only the deletion of the announced property by the current requestor asks for more.
    if (event.window != incr_requestor_ || event.atom != incr_property_ || event.state != PropertyDelete) return;
    // The part is at most 1000 bytes; once everything has gone, the size is 0 and a zero-length
    // property is written.
    std::size_t size = std::min<std::size_t>(kPartSize, text_.size() - incr_sent_);
    XChangeProperty(display_, incr_requestor_, incr_property_, XInternAtom(display_, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(text_.data() + incr_sent_),
                    static_cast<int>(size));
    incr_sent_ += size;
    if (size == 0) incr_requestor_ = 0;  // the empty part closes the transfer
    XFlush(display_);
  }

  void Serve() {
    Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    while (!stop_) {
      // XPending does not block, and the 2 ms sleep below lets stop_ be seen between polls.
      while (XPending(display_) > 0) {
        XEvent event{};
        XNextEvent(display_, &event);
        // Property events arrive from the requestor's window selected during the INCR set-up
        // below.
        if (event.type == PropertyNotify && incr_requestor_ != 0) SendNextPart(event.xproperty);
        // In silent mode no reply is sent at all, so the asker can only time out.
        if (event.type != SelectionRequest || mode_ == Mode::kSilent) continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        // Any target other than UTF8_STRING, TARGETS included, stays refused.
        reply.xselection.property = None;
        if (request.target == utf8 && mode_ == Mode::kAnswers) {
          XChangeProperty(display_, request.requestor, request.property, utf8, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(text_.data()), static_cast<int>(text_.size()));
          reply.xselection.property = request.property;
        } else if (request.target == utf8 && mode_ == Mode::kIncremental) {
          // Deletions on the requestor's window must be selected before the INCR announcement, or
          // the first request for a part could be missed.
          XSelectInput(display_, request.requestor, PropertyChangeMask);
          long size = static_cast<long>(text_.size());
          // The INCR property holds one 32-bit item, the total size; Xlib takes format-32 data as
          // longs.
          XChangeProperty(display_, request.requestor, request.property, XInternAtom(display_, "INCR", False), 32,
                          PropModeReplace, reinterpret_cast<const unsigned char*>(&size), 1);
          incr_requestor_ = request.requestor;
          incr_property_ = request.property;
          incr_sent_ = 0;
          reply.xselection.property = request.property;
        }
        // Every request that was not ignored gets a reply, refused or not.
        XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
        XFlush(display_);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  static constexpr std::size_t kPartSize = 1000;

  Display* display_;
  Window window_;
  std::string text_;
  Mode mode_;
  Window incr_requestor_ = 0;
  Atom incr_property_ = 0;
  std::size_t incr_sent_ = 0;
  // Atomic because the destructor sets it on the test thread while Serve reads it on the owner's
  // thread.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST_F(X11ClipboardTest, PastesFromAnotherOwnerWholeOrInPartsAndGivesUpOnOneThatNeverAnswers) {
  {
    ForeignOwner owner(server_.display_name(), "COM7 找到", ForeignOwner::Mode::kAnswers);
    std::string text;
    // The back end sends the request and waits while the owner's thread answers.
    ASSERT_TRUE(backend_->GetClipboardText(text));
    EXPECT_EQ(text, "COM7 找到");
  }
  {
    // 3600 bytes in parts of 1000, the last one short, then the empty closing part.
    std::string long_text;
    // Each line is 8 bytes ("燒錄" is 6 in UTF-8, plus a digit and a newline), so 450 lines make
    // 3600: parts of 1000, 1000, 1000 and 600.
    for (int i = 0; i < 450; ++i) long_text += "燒錄" + std::to_string(i % 10) + "\n";
    ForeignOwner owner(server_.display_name(), long_text, ForeignOwner::Mode::kIncremental);
    std::string text;
    ASSERT_TRUE(backend_->GetClipboardText(text));
    EXPECT_EQ(text, long_text);
  }
  {
    ForeignOwner silent(server_.display_name(), "never", ForeignOwner::Mode::kSilent);
    auto start = std::chrono::steady_clock::now();
    std::string text = "unchanged";
    // A failed paste returns false and leaves text as it was.
    EXPECT_FALSE(backend_->GetClipboardText(text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
}

}  // namespace
}  // namespace q88::test
