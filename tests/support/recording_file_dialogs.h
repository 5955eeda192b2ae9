#pragma once

#include "core/platform/file_dialogs.h"
#include "core/utils/image_reencode.h"

#include <QList>

// Answers the file dialogs with prepared paths and records what was asked.
class RecordingFileDialogs : public FileDialogs {
public:
    struct SaveRequest {
        QString suggestedName;
        SavedFileKind kind;
    };

    std::optional<QString> pickAnswer;
    std::optional<QString> saveAnswer;
    bool unavailable = false;
    // Re-encodes the answer at the asked quality, as the platform picker does.
    bool reencode = false;

    QList<std::pair<ImageSource, std::optional<int>>> picks;
    QList<SaveRequest> saves;

    QCoro::Task<std::optional<QString>> pickImage(ImageSource source,
                                                  std::optional<int> quality) override {
        picks.append({source, quality});
        if (unavailable)
            throw FileDialogUnavailable("no dialog in this test");
        // A copy: QCoro's co_return moves from a non-const lvalue.
        const std::optional<QString> answer = pickAnswer;
        if (reencode && answer && quality)
            co_return reencodeAsJpeg(*answer, *quality);
        co_return answer;
    }

    QCoro::Task<std::optional<QString>> chooseSaveLocation(QString suggestedName,
                                                           SavedFileKind kind) override {
        saves.append({suggestedName, kind});
        if (unavailable)
            throw FileDialogUnavailable("no dialog in this test");
        const std::optional<QString> answer = saveAnswer;
        co_return answer;
    }
};
