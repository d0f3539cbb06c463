// Errors.h: the error hierarchy raised by value types and services.
// Value types raise these for impossible operations; game code that reads outside input
// (saved data, remote documents) catches them at that boundary.
#pragma once

#include <stdexcept>
#include <string>

namespace nibblewick::engine {

// Base of every error the game raises on purpose.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An argument of a type or value the operation does not accept.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

// Division by a zero amount.
class DivideByZeroError : public Error {
 public:
  using Error::Error;
};

// A conversion or arithmetic result outside the target's range.
class OverflowError : public Error {
 public:
  using Error::Error;
};

// Text that does not parse as the expected number or record.
class FormatError : public Error {
 public:
  using Error::Error;
};

// A lookup of a key that a table does not hold.
class KeyNotFoundError : public Error {
 public:
  using Error::Error;
};

// A dynamically typed value that holds another type than the one asked for.
class InvalidCastError : public Error {
 public:
  using Error::Error;
};

}  // namespace nibblewick::engine
