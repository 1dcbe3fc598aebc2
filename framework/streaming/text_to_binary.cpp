/*
 * Converts the textual object form, "object Name: TClass ... end", into the binary stream layout
 * that TReader reads, using a recursive-descent parser with one token of lookahead. Next scans
 * characters of text_ into token_ and counts lines. The Convert methods inspect token_, emit
 * through the TWriter out_ and call Next to move on. Objects and values share one depth counter,
 * held by Nest, so deeply nested text fails with an error instead of overflowing the stack. Every
 * failure goes through Error, which throws EParserError naming the line where the current token
 * began.
 */
#include <charconv>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/classes/text_utils.h"
#include "framework/streaming/object_text.h"
#include "framework/streaming/value_type.h"
#include "framework/streaming/writer.h"

namespace fw {

namespace {

// kEnd is also the default kind, so a freshly reset Token means end of text unless Next fills it
// in.
enum class TokenKind { kEnd, kSymbol, kIdent, kInteger, kFloat, kString };

// A string literal as written: quoted runs (raw bytes) and #codes.
using StringPart = std::variant<std::string, unsigned>;

// symbol is used for kSymbol, text for identifiers and numbers, float_suffix for numbers only, and
// parts for kString.
struct Token {
  TokenKind kind = TokenKind::kEnd;
  char symbol = 0;
  std::string text;  // identifier, or the number as written (without suffix)
  char float_suffix = 0;
  std::vector<StringPart> parts;
};

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
// '.' may appear after the first character, so a dotted name such as Font.Color scans as one
// identifier.
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9') || c == '.'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Other control characters are not blanks: they would vanish from names they stand in.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

class TextToBinary {
 public:
  explicit TextToBinary(std::string_view text) : text_(text) {}

  // The first Next primes token_ before ConvertObject inspects it. Anything but blanks after the
  // root object's end is an error.
  std::vector<std::uint8_t> Convert() {
    Next();
    out_.WriteSignature();
    ConvertObject();
    if (token_.kind != TokenKind::kEnd) Error("end of text expected");
    return out_.TakeBytes();
  }

 private:
  class Nest {
   public:
    // Raises depth_ for the duration of one ConvertObject or ConvertValue call. The destructor
    // lowers it again, even on error paths.
    explicit Nest(TextToBinary& owner) : owner_(owner) {
      if (++owner_.depth_ > kMaxStreamNesting) owner_.Error("nesting too deep");
    }
    ~Nest() { --owner_.depth_; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

   private:
    TextToBinary& owner_;
  };

  [[noreturn]] void Error(const std::string& what) const {
    throw EParserError("Line " + std::to_string(token_line_) + ": " + what);
  }

  // Returns '\0' past the end, so lookahead tests such as IsDigit(Peek(1)) fail at the end of the
  // text without bounds checks at each call site.
  char Peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  bool AtEnd() const { return pos_ >= text_.size(); }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) {
      if (Peek() == '\n') ++line_;
      ++pos_;
    }
  }

  void Next() {
    SkipBlanks();
    token_ = Token{};
    // The line is taken after blanks are skipped, so errors name the line where the current token
    // starts.
    token_line_ = line_;
    if (AtEnd()) return;
    char c = Peek();
    if (IsIdentStart(c)) {
      std::size_t start = pos_;
      while (!AtEnd() && IsIdentChar(Peek())) ++pos_;
      token_.kind = TokenKind::kIdent;
      token_.text = std::string(text_.substr(start, pos_ - start));
    } else if (IsDigit(c) || (c == '-' && IsDigit(Peek(1))) || (c == '$' && IsHexDigit(Peek(1)))) {
      ReadNumber();
    } else if (c == '\'' || c == '#') {
      ReadStringParts();
    } else {
      token_.kind = TokenKind::kSymbol;
      token_.symbol = c;
      ++pos_;
    }
  }

  void ReadNumber() {
    std::size_t start = pos_;
    // A '$' hex number is always an integer and takes no fraction, exponent or suffix.
    if (Peek() == '$') {
      ++pos_;
      while (!AtEnd() && IsHexDigit(Peek())) ++pos_;
      token_.kind = TokenKind::kInteger;
      token_.text = std::string(text_.substr(start, pos_ - start));
      return;
    }
    if (Peek() == '-') ++pos_;
    while (!AtEnd() && IsDigit(Peek())) ++pos_;
    bool is_float = false;
    // The dot counts only with a digit after it, so "1." scans as the integer 1 followed by a '.'
    // symbol.
    if (Peek() == '.' && IsDigit(Peek(1))) {
      is_float = true;
      ++pos_;
      while (!AtEnd() && IsDigit(Peek())) ++pos_;
    }
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
      is_float = true;
      // Steps over the 'e' plus either the sign or the first digit. For "1e5" this passes 'e' and
      // '5', and the loop finds nothing more.
      pos_ += 2;
      while (!AtEnd() && IsDigit(Peek())) ++pos_;
    }
    token_.text = std::string(text_.substr(start, pos_ - start));
    // OR-ing with 0x20 lowercases an ASCII letter, so S, C and D match too. A letter followed by
    // another identifier character is not a suffix: "2stuff" gives the integer 2 and then the
    // identifier "stuff".
    char suffix = static_cast<char>(Peek() | 0x20);
    if ((suffix == 's' || suffix == 'c' || suffix == 'd') && !IsIdentChar(Peek(1))) {
      token_.float_suffix = suffix;
      is_float = true;
      ++pos_;
    }
    token_.kind = is_float ? TokenKind::kFloat : TokenKind::kInteger;
  }

  // Gathers adjacent quoted runs and #codes into one token: 'a'#13#10'b' gives the parts "a", 13,
  // 10 and "b". A quoted run may not cross a line break.
  void ReadStringParts() {
    token_.kind = TokenKind::kString;
    for (;;) {
      if (Peek() == '\'') {
        ++pos_;
        std::string run;
        for (;;) {
          if (AtEnd() || Peek() == '\n' || Peek() == '\r') Error("unterminated string");
          if (Peek() == '\'') {
            if (Peek(1) == '\'') {  // a doubled quote stands for one
              run += '\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          run += Peek();
          ++pos_;
        }
        token_.parts.emplace_back(std::move(run));
      } else if (Peek() == '#') {
        ++pos_;
        unsigned code = 0;
        std::size_t start = pos_;
        if (Peek() == '$') {
          ++pos_;
          while (!AtEnd() && IsHexDigit(Peek())) {
            char h = Peek();
            code = code * 16 + static_cast<unsigned>(IsDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
            // Digits are rejected the moment the code passes 0xFFFF, which also stops code from
            // overflowing however many digits follow.
            if (code > 0xFFFF) Error("character code out of range");
            ++pos_;
          }
        } else {
          while (!AtEnd() && IsDigit(Peek())) {
            code = code * 10 + static_cast<unsigned>(Peek() - '0');
            if (code > 0xFFFF) Error("character code out of range");
            ++pos_;
          }
        }
        // Rejects a bare '#' and a '#$' without digits. The first test runs first, so text_[start]
        // is only read after at least one character was consumed.
        if (pos_ == start || (text_[start] == '$' && pos_ == start + 1)) Error("character code expected");
        token_.parts.emplace_back(code);
      } else {
        return;
      }
    }
  }

  void Expect(char symbol) {
    if (token_.kind != TokenKind::kSymbol || token_.symbol != symbol) Error(std::string("'") + symbol + "' expected");
    Next();
  }
  bool IsSymbol(char symbol) const { return token_.kind == TokenKind::kSymbol && token_.symbol == symbol; }
  bool IsKeyword(std::string_view word) const { return token_.kind == TokenKind::kIdent && SameText(token_.text, word); }
  std::string ExpectIdent(const char* what) {
    if (token_.kind != TokenKind::kIdent) Error(std::string(what) + " expected");
    std::string text = token_.text;
    Next();
    return text;
  }

  // Hex text is parsed as unsigned 64-bit and reinterpreted, so $FFFFFFFFFFFFFFFF yields -1.
  // Decimal text must fit int64, and the whole text must be consumed.
  std::int64_t ParseInteger(const std::string& text) {
    std::int64_t value = 0;
    std::errc ec;
    const char* end;
    if (!text.empty() && text[0] == '$') {
      std::uint64_t bits = 0;
      auto r = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
      ec = r.ec;
      end = r.ptr;
      value = static_cast<std::int64_t>(bits);
    } else {
      auto r = std::from_chars(text.data(), text.data() + text.size(), value);
      ec = r.ec;
      end = r.ptr;
    }
    if (ec != std::errc() || end != text.data() + text.size()) Error("invalid integer " + text);
    return value;
  }

  bool IsObjectStart() const { return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline"); }

  void ConvertObject() {
    Nest nest(*this);
    if (!IsObjectStart()) Error("'object' expected");
    // The flag comes from the keyword still in token_, before Next moves past it.
    unsigned flags = IsKeyword("inherited") ? unsigned{ffInherited} : IsKeyword("inline") ? unsigned{ffInline} : 0u;
    Next();
    std::string object_name;
    // With "Name: TClass" the first identifier turns out to be the name. With a single identifier,
    // object_name stays empty.
    std::string class_name = ExpectIdent("class name");
    if (IsSymbol(':')) {
      Next();
      object_name = class_name;
      class_name = ExpectIdent("class name");
    }
    std::int64_t position = 0;
    if (IsSymbol('[')) {
      Next();
      if (token_.kind != TokenKind::kInteger) Error("child position expected");
      position = ParseInteger(token_.text);
      Next();
      Expect(']');
      flags |= ffChildPos;
    }
    // Emits the object header: flags, the child position when ffChildPos is set, then the class
    // name and the object name.
    out_.WriteObjectStart(flags, position, ShortName(class_name), ShortName(object_name));
    // Properties must all come before the first child. After the first object keyword, only
    // objects are accepted until 'end'.
    while (!IsKeyword("end") && !IsObjectStart()) {
      if (token_.kind == TokenKind::kEnd) Error("'end' expected");
      ConvertProperty();
    }
    // vaNull closes the property list, and the one written after the children closes the child
    // list. The 'end' keyword is consumed only after both.
    out_.WriteListEnd();
    while (!IsKeyword("end")) {
      if (token_.kind == TokenKind::kEnd) Error("'end' expected");
      ConvertObject();
    }
    out_.WriteListEnd();
    Next();
  }

  // Names are stored with a length byte; a longer one is an error of the text, with its line.
  const std::string& ShortName(const std::string& name) {
    if (name.size() > 255) Error("name too long");
    return name;
  }

  void WriteName(const std::string& name) { out_.WriteShortString(ShortName(name)); }

  void ConvertProperty() {
    WriteName(ExpectIdent("property name"));
    Expect('=');
    ConvertValue();
  }

  void ConvertValue() {
    Nest nest(*this);
    switch (token_.kind) {
      // ConvertString advances by itself, because it also consumes '+'-joined pieces.
      case TokenKind::kInteger: out_.WriteInteger(ParseInteger(token_.text)); Next(); return;
      case TokenKind::kFloat: ConvertFloat(); Next(); return;
      case TokenKind::kString: ConvertString(); return;
      case TokenKind::kIdent: {
        // False, True and nil are matched in any case and get their own tags. Every other
        // identifier is written as vaIdent.
        if (SameText(token_.text, "False")) {
          out_.WriteBoolean(false);
        } else if (SameText(token_.text, "True")) {
          out_.WriteBoolean(true);
        } else if (SameText(token_.text, "nil")) {
          out_.WriteValue(vaNil);
        } else {
          WriteIdentValue(token_.text);
        }
        Next();
        return;
      }
      case TokenKind::kSymbol: break;
      case TokenKind::kEnd: Error("value expected");
    }
    // Reached only for symbol tokens, because the kEnd case has already thrown.
    switch (token_.symbol) {
      case '[': ConvertSet(); return;
      case '(': {
        Next();
        out_.WriteListBegin();
        while (!IsSymbol(')')) {
          if (token_.kind == TokenKind::kEnd) Error("')' expected");
          ConvertValue();
        }
        Next();
        out_.WriteListEnd();
        return;
      }
      // ConvertBinary reads raw characters after '{' instead of tokens, since hex such as 0F would
      // otherwise split into a number and an identifier.
      case '{': ConvertBinary(); return;
      case '<': ConvertCollection(); return;
      default: Error("value expected");
    }
  }

  void WriteIdentValue(const std::string& ident) {
    if (ident.size() > 255) Error("identifier too long");
    out_.WriteValue(vaIdent);
    out_.WriteShortString(ident);
  }

  void ConvertFloat() {
    const std::string& text = token_.text;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto fail = [&] { Error("invalid number " + text); };
    // The suffix picks the stored form: s is single, d is a date stored as double, c is currency,
    // and no suffix is extended long double.
    switch (token_.float_suffix) {
      case 's': {
        float value = 0;
        auto r = std::from_chars(first, last, value);
        if (r.ec != std::errc() || r.ptr != last) fail();
        out_.WriteSingle(value);
        return;
      }
      case 'd': {
        double value = 0;
        auto r = std::from_chars(first, last, value);
        if (r.ec != std::errc() || r.ptr != last) fail();
        out_.WriteDate(value);
        return;
      }
      case 'c': out_.WriteCurrency(ParseCurrency(text)); return;
      default: {
        long double value = 0;
        auto r = std::from_chars(first, last, value);
        if (r.ec != std::errc() || r.ptr != last) fail();
        out_.WriteFloat(value);
        return;
      }
    }
  }

  // Exact decimal to ten-thousandths, no float rounding on the way.
  std::int64_t ParseCurrency(const std::string& text) {
    // "-12.5" gives whole 12, padded fraction 5000, units 125000, and the result -125000. Five
    // fraction digits or an exponent is an error instead of being rounded.
    std::string_view rest = text;
    bool negative = !rest.empty() && rest[0] == '-';
    if (negative) rest.remove_prefix(1);
    std::size_t dot = rest.find('.');
    std::string_view whole = rest.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    if (whole.empty() || fraction.size() > 4 || rest.find_first_of("eE") != std::string_view::npos) {
      Error("invalid currency " + text);
    }
    std::uint64_t units = 0;
    for (char c : whole) {
      // Checking before each multiply keeps units*10+9 within uint64. The final limit of INT64_MAX
      // keeps the negation defined.
      if (units > (UINT64_MAX - 9) / 10) Error("invalid currency " + text);
      units = units * 10 + static_cast<unsigned>(c - '0');
    }
    for (std::size_t i = 0; i < 4; ++i) {
      unsigned digit = i < fraction.size() ? static_cast<unsigned>(fraction[i] - '0') : 0;
      if (units > (UINT64_MAX - 9) / 10) Error("invalid currency " + text);
      units = units * 10 + digit;
    }
    if (units > static_cast<std::uint64_t>(INT64_MAX)) Error("invalid currency " + text);
    auto value = static_cast<std::int64_t>(units);
    return negative ? -value : value;
  }

  void ConvertString() {
    // Pieces joined with '+' become one string.
    std::vector<StringPart> parts = std::move(token_.parts);
    Next();
    while (IsSymbol('+')) {
      Next();
      if (token_.kind != TokenKind::kString) Error("string expected");
      for (auto& part : token_.parts) parts.push_back(std::move(part));
      Next();
    }
    bool wide = false;
    // A single #code of 0x80 or above makes the whole string wide. Quoted runs are then decoded as
    // UTF-8, and each code becomes one UTF-16 unit. Without such a code, quoted bytes and codes
    // are written unchanged as one 8-bit string.
    for (const StringPart& part : parts) {
      if (const unsigned* code = std::get_if<unsigned>(&part); code != nullptr && *code >= 0x80) wide = true;
    }
    if (!wide) {
      std::string bytes;
      for (const StringPart& part : parts) {
        if (const auto* run = std::get_if<std::string>(&part)) {
          bytes += *run;
        } else {
          bytes += static_cast<char>(std::get<unsigned>(part));
        }
      }
      out_.WriteAnsiString(bytes);
      return;
    }
    std::u16string text;
    for (const StringPart& part : parts) {
      if (const auto* run = std::get_if<std::string>(&part)) {
        text += Utf8ToUtf16(*run);
      } else {
        text += static_cast<char16_t>(std::get<unsigned>(part));
      }
    }
    out_.WriteWideString(text);
  }

  void ConvertSet() {
    Next();
    // Writes vaSet, each member as a short string, then an empty string as the terminator that
    // SkipSetBody stops at. "[]" writes only the terminator.
    out_.WriteValue(vaSet);
    if (!IsSymbol(']')) {
      for (;;) {
        std::string member = ExpectIdent("set member");
        if (member.size() > 255) Error("identifier too long");
        out_.WriteShortString(member);
        if (IsSymbol(']')) break;
        Expect(',');
      }
    }
    Next();
    out_.WriteShortString("");
  }

  // Hex digits up to '}', read straight from the text.
  void ConvertBinary() {
    // Blanks between digits are allowed, and pairs form bytes with the high nibble first: {0A FF}
    // gives 0x0A and 0xFF. pending holds a first nibble until its partner arrives.
    std::vector<std::uint8_t> data;
    int pending = -1;
    for (;;) {
      if (AtEnd()) Error("'}' expected");
      char c = Peek();
      ++pos_;
      if (c == '}') break;
      // Newlines inside the braces still count toward line_, because Next is bypassed here.
      if (c == '\n') ++line_;
      if (IsBlank(c)) continue;
      if (!IsHexDigit(c)) Error("hexadecimal digit expected");
      int nibble = IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
      if (pending < 0) {
        pending = nibble;
      } else {
        data.push_back(static_cast<std::uint8_t>(pending * 16 + nibble));
        pending = -1;
      }
    }
    if (pending >= 0) Error("odd number of hexadecimal digits");
    out_.WriteBinary(data);
    // Tokenizing resumes after '}'.
    Next();
  }

  void ConvertCollection() {
    Next();
    // Writes vaCollection, then for each item an optional integer index and a vaNull-closed list
    // of properties, then a final vaNull. This is the layout SkipValue walks on the reading side.
    out_.WriteValue(vaCollection);
    while (!IsSymbol('>')) {
      if (!IsKeyword("item")) Error("'item' expected");
      Next();
      if (IsSymbol('[')) {
        Next();
        if (token_.kind != TokenKind::kInteger) Error("integer expected");
        out_.WriteInteger(ParseInteger(token_.text));
        Next();
        Expect(']');
      }
      out_.WriteListBegin();
      while (!IsKeyword("end")) {
        if (token_.kind == TokenKind::kEnd) Error("'end' expected");
        ConvertProperty();
      }
      Next();
      out_.WriteListEnd();
    }
    Next();
    out_.WriteListEnd();
  }

  // Only a view, so the caller's text must outlive the converter.
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int token_line_ = 1;
  int depth_ = 0;
  Token token_;
  // Collects the output bytes until Convert takes them with TakeBytes.
  TWriter out_;
};

}  // namespace

// The converter is a temporary, and the caller's text stays alive for the whole call.
std::vector<std::uint8_t> ObjectTextToBinary(std::string_view text) { return TextToBinary(text).Convert(); }

}  // namespace fw
