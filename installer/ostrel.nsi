; The Windows installer of both programs, built on Linux by makensis (see
; CMakeLists.txt beside this file, which passes the defines used below).
; /S installs silently; /D=<folder> (last on the line) chooses the folder.
Unicode true
!if "${ARCH}" == "x86_64"
Target amd64-unicode  ; a 64-bit installer and uninstaller for 64-bit programs
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

Name "Ostrel ${VERSION}"
OutFile "${OUTFILE}"
!if "${ARCH}" == "x86_64"
InstallDir "$PROGRAMFILES64\Ostrel"
!else
InstallDir "$PROGRAMFILES\Ostrel"
!endif
InstallDirRegKey HKLM "Software\Ostrel" "InstallDir"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Ostrel"
VIAddVersionKey "FileDescription" "Ostrel setup: tarvik and selmor"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 Ostrel developers, MIT licence"

; The licence is shown before anything is installed and kept beside the
; programs, as it asks to be.
!define MUI_LICENSEPAGE_BUTTON "&Next >"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Ostrel is free software under the MIT licence; it comes without warranty."
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrel"

Function .onInit
!if "${ARCH}" == "x86_64"
  ; 64-bit programs belong in the 64-bit Program Files and registry view.
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "This installer is for 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
!endif
FunctionEnd

Function un.onInit
!if "${ARCH}" == "x86_64"
  SetRegView 64
!endif
FunctionEnd

Section "Programs"
  SetOutPath "$INSTDIR"
  File "/oname=tarvik.exe" "${TARVIK_EXE}"
  File "/oname=selmor.exe" "${SELMOR_EXE}"
  File "/oname=LICENSE.txt" "${LICENSE_FILE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetShellVarContext all
  CreateDirectory "$SMPROGRAMS\Ostrel"
  CreateShortcut "$SMPROGRAMS\Ostrel\tarvik.lnk" "$INSTDIR\tarvik.exe" "" "$INSTDIR\tarvik.exe" 0
  CreateShortcut "$SMPROGRAMS\Ostrel\selmor.lnk" "$INSTDIR\selmor.exe" "" "$INSTDIR\selmor.exe" 0
  CreateShortcut "$SMPROGRAMS\Ostrel\Uninstall Ostrel.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "Software\Ostrel" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Ostrel (tarvik, selmor)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Ostrel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvik.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes only what the installer put there, each by name: tarvik's block in the
; hosts file and selmor's locks belong to the user and stay as they are (a
; folder locked and then left by an uninstall is unlocked by installing again).
Section "Uninstall"
  Delete "$INSTDIR\tarvik.exe"
  Delete "$INSTDIR\selmor.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; A folder that is the working folder cannot be removed.
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"

  SetShellVarContext all
  Delete "$SMPROGRAMS\Ostrel\tarvik.lnk"
  Delete "$SMPROGRAMS\Ostrel\selmor.lnk"
  Delete "$SMPROGRAMS\Ostrel\Uninstall Ostrel.lnk"
  RMDir "$SMPROGRAMS\Ostrel"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Ostrel"
SectionEnd
