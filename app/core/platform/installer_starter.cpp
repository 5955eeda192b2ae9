/*
 * Checks an installer's signature and starts it, on Windows only. startSigned opens the file, has
 * WinVerifyTrust judge the signature, compares the signer's name with the expected publisher and
 * only then calls the shell, holding the same handle throughout. On other systems the starter logs
 * a warning and reports unsupported. In both variants quitting is left to a separate call by the
 * caller.
 */
#include "core/platform/installer_starter.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
#endif

Q_LOGGING_CATEGORY(lcInstallerStarter, "pelnari.update.installer")

namespace {

#ifdef Q_OS_WIN

// The publisher's name from the first signer's certificate of a signed file.
QString signerName(const wchar_t* path) {
    HCERTSTORE store = nullptr;
    HCRYPTMSG message = nullptr;
    // Only a signature embedded in the file itself is looked for; without one the name stays
    // empty.
    if (!CryptQueryObject(CERT_QUERY_OBJECT_FILE, path, CERT_QUERY_CONTENT_FLAG_PKCS7_SIGNED_EMBED,
                          CERT_QUERY_FORMAT_FLAG_BINARY, 0, nullptr, nullptr, nullptr, &store,
                          &message, nullptr))
        return {};
    QString name;
    DWORD size = 0;
    // The first call asks for the size alone and the second fills a buffer of that size, since the
    // signer record has variable length.
    if (CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, 0, nullptr, &size) && size > 0) {
        QByteArray buffer(int(size), '\0');
        auto* signer = reinterpret_cast<CMSG_SIGNER_INFO*>(buffer.data());
        if (CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, 0, signer, &size)) {
            // The signer record carries no certificate, only the issuer and serial number, which
            // together pick the right one out of the file's store.
            CERT_INFO wanted{};
            wanted.Issuer = signer->Issuer;
            wanted.SerialNumber = signer->SerialNumber;
            PCCERT_CONTEXT certificate =
                CertFindCertificateInStore(store, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0,
                                           CERT_FIND_SUBJECT_CERT, &wanted, nullptr);
            if (certificate) {
                wchar_t text[512] = {};
                // The returned length counts the closing null, so 1 means an empty name.
                if (CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, text,
                                       512) > 1)
                    name = QString::fromWCharArray(text);
                CertFreeCertificateContext(certificate);
            }
        }
    }
    CryptMsgClose(message);
    CertCloseStore(store, 0);
    return name;
}

bool trusted(HANDLE file, const wchar_t* path) {
    WINTRUST_FILE_INFO fileInfo{};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = path;
    // The check is given the handle that startSigned already holds, so it need not open the path
    // again.
    fileInfo.hFile = file;
    WINTRUST_DATA data{};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    // Revocation is checked for the whole chain, not just the signer's own certificate.
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    // The invalid handle in place of a window means no interactive user, so the check cannot stop
    // to ask anything.
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    // The verify call leaves state allocated in data; this second call frees it, whatever the
    // verdict was. The verdict is taken from the first call only.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return status == ERROR_SUCCESS;
}

class WindowsInstallerStarter : public InstallerStarter {
public:
    bool startsInstallers() const override { return true; }

    Outcome startSigned(const QString& program, const QString& publisher) override {
        const std::wstring path = program.toStdWString();
        // Held open without write or delete sharing until the shell has the file, so that
        // nobody can swap it between the check and the start.
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Also reached when another process has the file open for writing, because the sharing
        // mode does not allow that.
        if (file == INVALID_HANDLE_VALUE)
            return Outcome::failed;
        Outcome outcome = Outcome::refused;
        // An empty publisher must be refused first: signerName returns an empty string when it
        // finds no name, and the two would compare equal.
        if (!publisher.isEmpty() && trusted(file, path.c_str()) &&
            signerName(path.c_str()) == publisher) {
            // ShellExecuteW reports success as a value above 32; 5, for instance, is access denied
            // and becomes failed.
            const auto result = reinterpret_cast<INT_PTR>(
                ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
            outcome = result > 32 ? Outcome::started : Outcome::failed;
        }
        CloseHandle(file);
        return outcome;
    }

    // Posted to the event loop, so the caller's current work finishes before the application
    // quits.
    void quitApplication() override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

#else

class UncheckedPlatformStarter : public InstallerStarter {
public:
    bool startsInstallers() const override { return false; }

    Outcome startSigned(const QString&, const QString&) override {
        qCWarning(lcInstallerStarter)
            << "no code-signature check on this system: installer refused";
        return Outcome::unsupported;
    }

    void quitApplication() override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

#endif

} // namespace

std::unique_ptr<InstallerStarter> createPlatformInstallerStarter() {
#ifdef Q_OS_WIN
    return std::make_unique<WindowsInstallerStarter>();
#else
    return std::make_unique<UncheckedPlatformStarter>();
#endif
}
