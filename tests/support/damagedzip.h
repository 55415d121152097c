#pragma once

// Damaging a zip package (a workbook) that the program wrote, part by part, to
// see how a reader copes: a part's content replaced, its CRC broken, the file cut.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

#include <unzip.h>
#include <zip.h>

namespace DamagedZip {

using Parts = QList<QPair<QByteArray, QByteArray>>; // name, content

// Every part of a package, in archive order; empty when it does not open.
inline Parts readParts(const QString &path)
{
    Parts parts;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return parts;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK)
            break;
        QByteArray data;
        char buffer[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        unzCloseCurrentFile(zip);
        parts.append({QByteArray(name), data});
    }
    unzClose(zip);
    return parts;
}

inline bool writeParts(const QString &path, const Parts &parts)
{
    QFile::remove(path);
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const auto &part : parts) {
        ok = ok &&
             zipOpenNewFileInZip64(zip, part.first.constData(), nullptr, nullptr, 0, nullptr, 0,
                                   nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1) == ZIP_OK &&
             zipWriteInFileInZip(zip, part.second.constData(), unsigned(part.second.size())) ==
                 ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

inline QByteArray part(const QString &path, const QByteArray &name)
{
    for (const auto &p : readParts(path))
        if (p.first == name)
            return p.second;
    return QByteArray();
}

// Rewrites the package from `from` to `to` with one part's content changed.
template <typename Change>
bool changePart(const QString &from, const QString &to, const QByteArray &name, Change change)
{
    Parts parts = readParts(from);
    bool found = false;
    for (auto &p : parts) {
        if (p.first == name) {
            p.second = change(p.second);
            found = true;
        }
    }
    return found && writeParts(to, parts);
}

// Rewrites a 4-byte field of a part's local and central header in place (the
// field's offset from each header's signature given), where names are plain.
inline bool patchHeaders(const QString &path, const QByteArray &name, int localField,
                         int centralField,
                         const std::function<QByteArray(const QByteArray &)> &patch)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    int patched = 0;
    for (int at = bytes.indexOf(name); at >= 0; at = bytes.indexOf(name, at + 1)) {
        int field = -1;
        if (at >= 30 && bytes.mid(at - 30, 4) == QByteArray("PK\x03\x04", 4))
            field = at - 30 + localField;
        else if (at >= 46 && bytes.mid(at - 46, 4) == QByteArray("PK\x01\x02", 4))
            field = at - 46 + centralField;
        if (field < 0)
            continue;
        bytes.replace(field, 4, patch(bytes.mid(field, 4)));
        ++patched;
    }
    f.seek(0);
    return patched == 2 && f.write(bytes) == bytes.size();
}

// Flips the stored CRC of a part, so the content reads in full but fails its check.
inline bool breakCrc(const QString &path, const QByteArray &name)
{
    return patchHeaders(path, name, 14, 16, [](QByteArray crc) {
        crc[0] = char(crc.at(0) ^ 0x5a);
        return crc;
    });
}

// Claims an uncompressed size of 3 GiB for a part.
inline bool claimHugeSize(const QString &path, const QByteArray &name)
{
    return patchHeaders(path, name, 22, 24,
                        [](const QByteArray &) { return QByteArray("\x00\x00\x00\xc0", 4); });
}

} // namespace DamagedZip
