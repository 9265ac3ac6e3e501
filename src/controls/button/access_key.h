#pragma once
// The access key a caption carries: the letter after the first single "&".
// Only the first two ampersand groups count, so "&&a&&b&c" has none.

#include <QChar>
#include <QString>

#include <optional>

namespace quorvane {

std::optional<QChar> AccessKeyOf(const QString& caption);

}  // namespace quorvane
