; SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer for a classroom: the portable folder under Program Files, Start-menu entries for
; every user of the machine (the pupil's test, and the teacher's window of the class's results),
; and an uninstaller in the list of programs. "/S" installs and uninstalls without a question, for
; an administrator who installs on thirty machines; "/JOURNAL=FOLDER" has the program write the
; class folder beside itself, as the installer's own setting: an upgrade keeps it, the uninstaller
; removes it, and a settings file written by hand is left alone. A newer setup replaces an older
; one in its folder (the older uninstaller is run first, told it is an upgrade). It refuses to
; install over the MSI, which keeps its own account of the files.
;
; makensis -DVERSION=1.0 -DTITLE=… -DTEACHER=… -DMAKER=… -DGENERATED=<folder> -DOUTFILE=<setup.exe> installer.nsi
; GENERATED holds the icon and the lists files.nsh and removed.nsh of the portable folder (made by
; file-lists), so that the uninstaller removes what it installed and nothing else.

; A 64-bit installer for a 64-bit program: Windows itself refuses it on a 32-bit system.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

; What each place shows, all from the program's one name.
!define INSTALL_FOLDER "${TITLE}"
!define PUPIL_ENTRY "${TITLE}"
!define TEACHER_ENTRY "${TEACHER}"
!define LISTED_NAME "${TITLE}"
!define DESCRIPTION "Установка теста «${TITLE}»"
!define PROGRAM "electrical-phenomena.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\electrical-phenomena"
; Where the MSI leaves its mark (installer.wxs).
!define MSI_KEY "Software\ElectricalPhenomena"

Name "${LISTED_NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${INSTALL_FOLDER}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${LISTED_NAME}"
VIAddVersionKey /LANG=1049 "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=1049 "FileDescription" "${DESCRIPTION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GNU GPL 3 или более поздняя версия"

!define MUI_ICON "${GENERATED}/electrical-phenomena.ico"
!define MUI_UNICON "${GENERATED}/electrical-phenomena.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
    SetRegView 64
    ReadRegStr $0 HKLM "${MSI_KEY}" "msi-version"
    ${If} $0 != ""
        MessageBox MB_ICONSTOP "«${TITLE}» $0 уже установлена пакетом MSI. Удалите её в списке приложений и запустите эту установку снова." /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
FunctionEnd

; The folder of /JOURNAL= into $0, with the error flag set when there is none. Typed in cmd it comes
; as /JOURNAL="C:\a b", which GetOptions reads; a program that starts the setup quotes the whole
; argument, "/JOURNAL=C:\a b", inside which GetOptions does not look.
Function journalOption
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/JOURNAL=" $0
    ${IfNot} ${Errors}
        Return
    ${EndIf}
    StrLen $2 $1
    StrCpy $3 0
    ${DoWhile} $3 < $2
        StrCpy $4 $1 10 $3
        ${If} $4 == '"/JOURNAL='
            IntOp $3 $3 + 10
            StrCpy $0 ""
            ${Do}
                StrCpy $4 $1 1 $3
                ${IfThen} $4 == '"' ${|} ${ExitDo} ${|}
                ${IfThen} $4 == "" ${|} ${ExitDo} ${|}
                StrCpy $0 "$0$4"
                IntOp $3 $3 + 1
            ${Loop}
            ClearErrors
            Return
        ${EndIf}
        IntOp $3 $3 + 1
    ${Loop}
    SetErrors
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section
    SetShellVarContext all
    ; A running program cannot be replaced: its files would be half old, half new.
    ${If} ${FileExists} "$INSTDIR\${PROGRAM}"
        retry:
        ClearErrors
        FileOpen $0 "$INSTDIR\${PROGRAM}" a
        ${If} ${Errors}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "«${TITLE}» сейчас запущена. Закройте её и нажмите «Повторить»." /SD IDCANCEL IDRETRY retry
            SetErrorLevel 4
            Quit
        ${EndIf}
        FileClose $0
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        ExecWait '"$INSTDIR\uninstall.exe" /S /UPGRADE _?=$INSTDIR'
    ${EndIf}

    !include "${GENERATED}/files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; A shortcut starts in the folder last set for output: the program's own, not a plug-in's.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PUPIL_ENTRY}.lnk" "$INSTDIR\${PROGRAM}"
    CreateShortcut "$SMPROGRAMS\${TEACHER_ENTRY}.lnk" "$INSTDIR\${PROGRAM}" "--teacher"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${LISTED_NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

    Call journalOption
    ${IfNot} ${Errors}
        ExecWait '"$INSTDIR\${PROGRAM}" --install-journal "$0"'
    ${EndIf}
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    ${un.GetParameters} $1
    ClearErrors
    ${un.GetOptions} $1 "/UPGRADE" $2
    ${If} ${Errors}
        ExecWait '"$INSTDIR\${PROGRAM}" --uninstall-journal'
    ${EndIf}
    Delete "$SMPROGRAMS\${PUPIL_ENTRY}.lnk"
    Delete "$SMPROGRAMS\${TEACHER_ENTRY}.lnk"
    !include "${GENERATED}/removed.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
