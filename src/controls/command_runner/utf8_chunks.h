#pragma once
// Turns output read in arbitrary blocks into text without breaking a character
// whose bytes arrive in two blocks.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace quorvane {

class Utf8Chunks {
public:
    // The text of the complete characters so far; an unfinished character at the end of
    // the block waits for the next one. Invalid bytes become U+FFFD.
    QString Decode(const char* data, size_t size);

    // What is left at the end of the output: an unfinished character as one U+FFFD.
    QString Flush();

private:
    QByteArray pending_;
};

}  // namespace quorvane
