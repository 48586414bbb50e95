/*
 * Reads a whole Qt resource, under the ":/" prefix, into a byte-for-byte std::string.
 */
#include "gui/forms/resources.h"

#include <QFile>
#include <stdexcept>

std::string ReadResourceText(const std::string& path)
{
    // The path is given without the ":/" prefix, which is added here.
    QFile file(QStringLiteral(":/") + QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("resource '" + path + "' is missing from the program");
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
