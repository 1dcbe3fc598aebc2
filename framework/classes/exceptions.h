// The framework's exception classes. Each error the framework raises is one of these, carrying the
// message text the user sees.
#pragma once

#include <stdexcept>
#include <string>

namespace fw {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A value of the wrong form: an unknown enumeration name, an out-of-range number, bad text.
class EConvertError : public Exception {
  using Exception::Exception;
};

class EStreamError : public Exception {
  using Exception::Exception;
};

// Raised by the component stream reader and writer.
class EFilerError : public EStreamError {
  using EStreamError::EStreamError;
};
class EReadError : public EFilerError {
  using EFilerError::EFilerError;
};
class EWriteError : public EFilerError {
  using EFilerError::EFilerError;
};
class EClassNotFound : public EFilerError {
  using EFilerError::EFilerError;
};

// Raised by the component text form reader; the message starts with the line number.
class EParserError : public EConvertError {
  using EConvertError::EConvertError;
};

class EComponentError : public Exception {
  using Exception::Exception;
};
class EListError : public Exception {
  using Exception::Exception;
};

// Message texts shared by several raisers.
namespace msg {
inline constexpr const char* kReadError = "Stream read error";
inline constexpr const char* kWriteError = "Stream write error";
inline constexpr const char* kInvalidImage = "Invalid stream format";
inline constexpr const char* kInvalidPropertyValue = "Invalid property value";
inline std::string PropertyNotFound(const std::string& name) { return "Property " + name + " does not exist"; }
inline std::string ClassNotFound(const std::string& name) { return "Class " + name + " not found"; }
inline std::string ListIndexError(long long index) {
  return "List index out of bounds (" + std::to_string(index) + ")";
}
}  // namespace msg

}  // namespace fw
