/*
 * Keeps a table of fuzz targets by name and runs stored files through the one picked on the
 * command line. Targets enter the table through fuzz::registerTarget during static initialisation,
 * so it is filled before main reads its arguments. A broken property aborts the process, so a
 * replay that reaches its end has passed. The seed mode works the other way round, turning JSON
 * objects into encoded box records that can serve as inputs.
 */
#include "feature/data/local/box/message_entity_codec.h"
#include "feature/data/local/box/settings_entity_codec.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "fuzz_target.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <cstdio>

// Replays stored inputs through the fuzz targets, as regression tests of the normal run:
//
//     fuzz_replay TARGET PATH...     every file of each PATH (a file or a folder, searched
//                                    whole) through TARGET; fails when there was none
//     fuzz_replay --list             the targets' names
//     fuzz_replay --box-seeds JSON... OUT
//                                    box records of every message and settings object in the
//                                    JSON files, written to OUT as corpus entries

namespace {

// The map is a local static, built on first use, because targets register from other translation
// units whose initialisation order is not fixed. A global map could still be unbuilt at that time.
// QMap also keeps the names sorted for --list.
QMap<QString, fuzz::Target>& replayTargets() {
    static QMap<QString, fuzz::Target> targets;
    return targets;
}

// Drops everything except fatal messages, which are printed and then abort.
void replayQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// A path that does not exist yields an empty list, which main notices only through its total
// count.
QStringList replayFiles(const QString& path) {
    if (QFileInfo(path).isFile())
        return {path};
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // Folder iteration has no fixed order; sorting makes each run replay the inputs in the same
    // sequence.
    files.sort();
    return files;
}

// Adds an object before descending into it, so {"data":[{"id":1}]} yields two objects, the outer
// one and then the inner one. Arrays are only walked through.
void collectObjects(const QJsonValue& value, QList<QJsonObject>& out) {
    if (value.isObject()) {
        out.append(value.toObject());
        for (const QJsonValue& child : value.toObject())
            collectObjects(child, out);
    } else if (value.isArray()) {
        for (const QJsonValue& child : value.toArray())
            collectObjects(child, out);
    }
}

// The name is the SHA-1 of the content, so equal records share one file and a repeated run adds no
// duplicates.
void writeSeed(const QString& folder, const QByteArray& bytes) {
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

int writeBoxSeeds(const QStringList& jsonFiles, const QString& folder) {
    QDir().mkpath(folder);
    int written = 0;
    for (const QString& path : jsonFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QList<QJsonObject> objects;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        // Text that fails to parse gives a null document, whose array() is empty, so such a file
        // adds no objects.
        collectObjects(document.isObject() ? QJsonValue(document.object())
                                           : QJsonValue(document.array()),
                       objects);
        for (const QJsonObject& object : objects) {
            // Each object is tried as a message and then as settings, in separate try blocks, so a
            // refusal by one reader does not keep it from the other. Most JSON objects are
            // neither, hence the silent catches.
            try {
                MessageEntity message = MessageEntity::fromJson(object);
                // Set after reading, so every message seed carries this state whatever the JSON
                // held.
                message.isSendMessage = MessageEntity::failed;
                writeSeed(folder, MessageEntityCodec().write(message));
                ++written;
            } catch (const std::exception&) {
            }
            try {
                writeSeed(folder, SettingsEntityCodec().write(SettingsEntity::fromJson(object)));
                ++written;
            } catch (const std::exception&) {
            }
        }
    }
    std::printf("%d box records written\n", written);
    // The result is the exit code: a run that produced no record counts as failed.
    return written > 0 ? 0 : 1;
}

} // namespace

// Returns a value so that PELNARI_FUZZ_TARGET can call it as the initialiser of a static bool. A
// second target of the same name would replace the first.
bool fuzz::registerTarget(const char* name, Target target) {
    replayTargets().insert(QString::fromLatin1(name), target);
    return true;
}

int main(int argc, char** argv) {
    qInstallMessageHandler(replayQuiet);
    QCoreApplication application(argc, argv);
    // The program name is dropped, so index 0 is the option or the target. value(0) gives an empty
    // string when there are no arguments, where operator[] would be out of range.
    QStringList arguments = application.arguments().mid(1);
    if (arguments.value(0) == u"--list") {
        for (const QString& name : replayTargets().keys())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    // The minimum of three is the option, one JSON file and OUT. With "--box-seeds a.json b.json
    // out", mid(1, 2) takes the two files and last() the folder.
    if (arguments.value(0) == u"--box-seeds" && arguments.size() >= 3)
        return writeBoxSeeds(arguments.mid(1, arguments.size() - 2), arguments.last());
    // The size is tested first, which keeps arguments[0] in range. Wrong usage exits with 2, a
    // failed replay with 1.
    if (arguments.size() < 2 || !replayTargets().contains(arguments[0])) {
        std::fprintf(stderr,
                     "usage: fuzz_replay TARGET PATH... | --list | --box-seeds JSON... OUT\n");
        return 2;
    }
    const fuzz::Target target = replayTargets().value(arguments[0]);
    int replayed = 0;
    for (const QString& path : arguments.mid(1)) {
        for (const QString& name : replayFiles(path)) {
            QFile file(name);
            // An unreadable input ends the run at once, since skipping it would let a replay pass
            // without having tried it.
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
                return 1;
            }
            // The target gets only a view, so the bytes stay in a named variable until it returns.
            const QByteArray bytes = file.readAll();
            target(QByteArrayView(bytes));
            ++replayed;
        }
    }
    std::printf("%s: %d inputs replayed\n", qPrintable(arguments[0]), replayed);
    return replayed > 0 ? 0 : 1;
}
