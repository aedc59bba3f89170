// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/system_account.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#define SECURITY_WIN32
#include <windows.h>
#include <security.h>
#else
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace physics {
namespace {

struct Account {
    QString login;
    QString fullName;
};

#ifdef Q_OS_WIN
Account thisAccount()
{
    Account account;
    wchar_t login[257];
    DWORD length = DWORD(std::size(login));
    if (GetUserNameW(login, &length))
        account.login = QString::fromWCharArray(login, qsizetype(length) - 1);
    // Only a domain or a Microsoft account has a display name; a local one fails here.
    wchar_t display[512];
    ULONG displayLength = ULONG(std::size(display));
    if (GetUserNameExW(NameDisplay, display, &displayLength))
        account.fullName = QString::fromWCharArray(display, qsizetype(displayLength));
    return account;
}
#else
Account thisAccount()
{
    Account account;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return account;
    account.login = QString::fromLocal8Bit(found->pw_name);
    // The first of GECOS's comma-separated parts is the full name; the others are rooms and phones.
    if (found->pw_gecos)
        account.fullName = QString::fromLocal8Bit(found->pw_gecos).section(u',', 0, 0).trimmed();
    return account;
}
#endif

} // namespace

QString systemLogin()
{
    return thisAccount().login;
}

QString accountName()
{
    const Account account = thisAccount();
    return account.fullName.isEmpty() ? account.login : account.fullName;
}

} // namespace physics
