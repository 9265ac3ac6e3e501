#pragma once
// The one failure of loading and reading saved settings: it names the file
// and the key, so a damaged form can be found and fixed by hand.

#include <QString>

#include <stdexcept>

namespace quorvane {

class PersistError : public std::runtime_error {
public:
    // `file` is the document (or picture file) at fault, `key` the entry
    // ("" when the whole document is unreadable); `control` the instance name
    // inside a form document, "" for a single bag.
    PersistError(const QString& file, const QString& key, const QString& reason, const QString& control = QString());

    const QString& File() const { return file_; }
    const QString& Key() const { return key_; }
    const QString& Control() const { return control_; }
    const QString& Reason() const { return reason_; }

private:
    QString file_;
    QString key_;
    QString control_;
    QString reason_;
};

}  // namespace quorvane
