/*
 * Builds the one exception type of the persistence code. The file, control, key and reason are
 * kept as separate fields for callers, and are also composed into the what() text.
 */
#include "platform/bag/persist_error.h"

namespace quorvane {

namespace {

std::string Compose(const QString& file, const QString& key, const QString& reason, const QString& control)
{
    // Parts that are empty are left out. For example, file "a.json", control "Btn", key "caption"
    // and reason "bad" give `a.json: control "Btn": key "caption": bad`, and an empty file gives
    // "(no file)".
    QString text = file.isEmpty() ? QStringLiteral("(no file)") : file;
    if (!control.isEmpty())
        text += QStringLiteral(": control \"%1\"").arg(control);
    if (!key.isEmpty())
        text += QStringLiteral(": key \"%1\"").arg(key);
    text += QStringLiteral(": ") + reason;
    return text.toStdString();
}

}  // namespace

PersistError::PersistError(const QString& file, const QString& key, const QString& reason, const QString& control)
    : std::runtime_error(Compose(file, key, reason, control)), file_(file), key_(key), control_(control),
      reason_(reason)
{}

}  // namespace quorvane
