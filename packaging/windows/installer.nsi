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
; makensis -DPROGRAM_TITLE=… (every name of the build's identity.env, as scripts/windows hands them)
;          -DGENERATED=<folder> -DOUTFILE=<setup.exe> installer.nsi
; The identity's names are used as they are, never spelled out here: NSIS leaves a name it was not
; given as written, in the registry and on the disk, which identity_test catches. GENERATED holds the icon and the lists files.nsh and removed.nsh of the portable folder (made by
; file-lists), so that the uninstaller removes what it installed and nothing else.

; A 64-bit installer for a 64-bit program: Windows itself refuses it on a 32-bit system.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define DESCRIPTION "Установка теста «${PROGRAM_TITLE}»"
!define PROGRAM "${PROGRAM_FILE_NAME}.exe"

Name "${PROGRAM_TITLE}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${INSTALL_FOLDER}"
InstallDirRegKey HKLM "${SETUP_UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; Windows reads four numbers, and compares versions by the first three.
VIProductVersion "${INSTALLER_VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PROGRAM_TITLE}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PROGRAM_MAKER}"
VIAddVersionKey /LANG=1049 "FileDescription" "${DESCRIPTION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${PROJECT_VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${PROJECT_VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GNU GPL 3 или более поздняя версия"

!define MUI_ICON "${GENERATED}/${PROGRAM_FILE_NAME}.ico"
!define MUI_UNICON "${GENERATED}/${PROGRAM_FILE_NAME}.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
    SetRegView 64
    ; Where the MSI leaves its mark (installer.wxs).
    ReadRegStr $0 HKLM "${MSI_MARK_KEY}" "${MSI_MARK_VALUE}"
    ${If} $0 != ""
        MessageBox MB_ICONSTOP "«${PROGRAM_TITLE}» $0 уже установлена пакетом MSI. Удалите её в списке приложений и запустите эту установку снова." /SD IDOK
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
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "«${PROGRAM_TITLE}» сейчас запущена. Закройте её и нажмите «Повторить»." /SD IDCANCEL IDRETRY retry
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
    CreateShortcut "$SMPROGRAMS\${PUPIL_MENU_ENTRY}.lnk" "$INSTDIR\${PROGRAM}"
    CreateShortcut "$SMPROGRAMS\${LESSON_MENU_ENTRY}.lnk" "$INSTDIR\${PROGRAM}" "--lesson"
    CreateShortcut "$SMPROGRAMS\${TEACHER_MENU_ENTRY}.lnk" "$INSTDIR\${PROGRAM}" "--teacher"
    WriteRegStr HKLM "${SETUP_UNINSTALL_KEY}" "DisplayName" "${PROGRAM_TITLE}"
    WriteRegStr HKLM "${SETUP_UNINSTALL_KEY}" "DisplayVersion" "${PROJECT_VERSION}"
    WriteRegStr HKLM "${SETUP_UNINSTALL_KEY}" "Publisher" "${PROGRAM_MAKER}"
    WriteRegStr HKLM "${SETUP_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${SETUP_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${SETUP_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${SETUP_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${SETUP_UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${SETUP_UNINSTALL_KEY}" "NoRepair" 1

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
    Delete "$SMPROGRAMS\${PUPIL_MENU_ENTRY}.lnk"
    Delete "$SMPROGRAMS\${LESSON_MENU_ENTRY}.lnk"
    Delete "$SMPROGRAMS\${TEACHER_MENU_ENTRY}.lnk"
    !include "${GENERATED}/removed.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${SETUP_UNINSTALL_KEY}"
SectionEnd
