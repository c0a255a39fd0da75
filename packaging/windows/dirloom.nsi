; The Dirloom setup program, made by cmake/windows-packages.cmake:
;   makensis -DVERSION=x.y.z -DVENDOR=... -DHOMEPAGE=... -DSTAGE=<program folder>
;            -DLISTS=<folder of install.nsh and uninstall.nsh> -DOUTFILE=<setup.exe>
;            -DICON=<.ico> dirloom.nsi
;
; It installs the program folder into Program Files\Dirloom for all users, with a Start menu
; shortcut and an entry in the installed programs list, and on request adds the folder to
; the user's PATH (/ADDTOPATH when silent). The uninstaller removes exactly the files the
; installer wrote and the folders it made, when they are empty: anything a user put there
; stays. The user's settings stay too, unless the user asks (/REMOVESETTINGS when silent).
; Installed over an earlier version, it first removes that one with its own uninstaller,
; silently and keeping the settings, so that no file the new version no longer ships stays.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dirloom"
; Where the program keeps its settings on Windows (application Kestrova, section Dirloom).
!define SETTINGS_PARENT "Software\VB and VBA Program Settings\Kestrova"
!define SETTINGS_KEY "${SETTINGS_PARENT}\Dirloom"
!define ENVIRONMENT_KEY "Environment"
!define PATH_TOO_LONG "Your PATH is too long to be changed safely here, so it was left as it is."

Name "Dirloom"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Dirloom"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Dirloom ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Dirloom"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Dirloom setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${VENDOR}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${VENDOR}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!if /FileExists "${STAGE}/dirloom.exe"
  !define MUI_FINISHPAGE_RUN "$INSTDIR\dirloom.exe"
  !define MUI_FINISHPAGE_RUN_TEXT "Run Dirloom"
!endif
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; $R0: the user's PATH as stored; $R9: "ok", "missing", or "unusable" when it exists but
; cannot be read whole (longer than the installer's strings, or not text). An unusable
; PATH is never written back, so it can never be cut short.
!macro READ_USER_PATH un
Function ${un}ReadUserPath
  StrCpy $R9 "ok"
  ClearErrors
  ReadRegStr $R0 HKCU "${ENVIRONMENT_KEY}" "Path"
  ${If} ${Errors}
    StrCpy $R0 ""
    StrCpy $R9 "missing"
    StrCpy $R5 0
    ${Do}
      ClearErrors
      EnumRegValue $R6 HKCU "${ENVIRONMENT_KEY}" $R5
      ${If} ${Errors}
      ${OrIf} $R6 == ""
        ${ExitDo}
      ${EndIf}
      ${If} $R6 == "Path"
        StrCpy $R9 "unusable"
        ${ExitDo}
      ${EndIf}
      IntOp $R5 $R5 + 1
    ${Loop}
  ${EndIf}
FunctionEnd
!macroend
!insertmacro READ_USER_PATH ""
!insertmacro READ_USER_PATH "un."

; $R2: $R0 without the entries equal to $R1 (letters in any case, as Windows compares
; paths), every other entry kept as it was; $R3: how many entries were dropped.
!macro DROP_PATH_ENTRY un
Function ${un}DropPathEntry
  StrCpy $R2 ""
  StrCpy $R3 0
  StrCpy $R4 ""
  StrCpy $R6 0
  StrLen $R7 $R0
  StrCpy $R5 0
  ${Do}
    StrCpy $R8 $R0 1 $R5
    ${If} $R5 >= $R7
    ${OrIf} $R8 == ";"
      ${If} $R4 == $R1
        IntOp $R3 $R3 + 1
      ${Else}
        ${If} $R6 > 0
          StrCpy $R2 "$R2;"
        ${EndIf}
        StrCpy $R2 "$R2$R4"
        IntOp $R6 $R6 + 1
      ${EndIf}
      StrCpy $R4 ""
    ${Else}
      StrCpy $R4 "$R4$R8"
    ${EndIf}
    IntOp $R5 $R5 + 1
  ${LoopUntil} $R5 > $R7
FunctionEnd
!macroend
!insertmacro DROP_PATH_ENTRY ""
!insertmacro DROP_PATH_ENTRY "un."

; Removes the installation that the installed programs list names, if any, with its own
; uninstaller: silently, so the settings and whatever the user made or put into the
; program folder stay.
Function RemovePreviousInstallation
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} "$0\Uninstall.exe"
    Return
  ${EndIf}
  DetailPrint "Removing the installed version from $0"
  ; _?= runs the uninstaller where it is, so that it can be waited for; it then cannot
  ; delete itself, so that is done here.
  ExecWait '"$0\Uninstall.exe" /S _?=$0'
  Delete "$0\Uninstall.exe"
  RMDir "$0"
FunctionEnd

Section "Dirloom" SectionProgram
  SectionIn RO
  Call RemovePreviousInstallation
  !include "${LISTS}/install.nsh"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  SetShellVarContext all
!if /FileExists "${STAGE}/dirloom.exe"
  CreateShortcut "$SMPROGRAMS\Dirloom.lnk" "$INSTDIR\dirloom.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dirloom.exe,0"
!else
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Uninstall.exe,0"
!endif

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Dirloom"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Add dirloom-cli to my PATH" SectionPath
  Call ReadUserPath
  ${If} $R9 == "unusable"
    MessageBox MB_OK|MB_ICONEXCLAMATION "${PATH_TOO_LONG} Add $INSTDIR to it yourself." /SD IDOK
    Return
  ${EndIf}
  StrCpy $R1 "$INSTDIR"
  Call DropPathEntry
  ${If} $R3 > 0
    DetailPrint "$INSTDIR is on your PATH already"
    Return
  ${EndIf}
  ${If} $R0 == ""
    StrCpy $R2 "$INSTDIR"
  ${Else}
    StrCpy $R8 $R0 1 -1
    ${If} $R8 == ";"
      StrCpy $R2 "$R0$INSTDIR"
    ${Else}
      StrCpy $R2 "$R0;$INSTDIR"
    ${EndIf}
  ${EndIf}
  StrLen $R7 $R2
  ${If} $R7 >= ${NSIS_MAX_STRLEN}
    MessageBox MB_OK|MB_ICONEXCLAMATION "${PATH_TOO_LONG} Add $INSTDIR to it yourself." /SD IDOK
    Return
  ${EndIf}
  WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$R2"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "AddedToPath" 1
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ADDTOPATH" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SectionPath} ${SF_SELECTED}
  ${EndIf}
  ; An upgrade keeps the PATH entry that the installed version added.
  ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $0 == 1
    SectionSetFlags ${SectionPath} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Section "un.Dirloom" SectionUninstallProgram
  SectionIn RO
  ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $0 == 1
    Call un.ReadUserPath
    StrCpy $R1 "$INSTDIR"
    Call un.DropPathEntry
    ${If} $R9 == "unusable"
      MessageBox MB_OK|MB_ICONEXCLAMATION "${PATH_TOO_LONG} Remove $INSTDIR from it yourself." \
          /SD IDOK
    ${ElseIf} $R3 > 0
      ${If} $R2 == ""
        DeleteRegValue HKCU "${ENVIRONMENT_KEY}" "Path"
      ${Else}
        WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$R2"
      ${EndIf}
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
  ${EndIf}

  SetShellVarContext all
  Delete "$SMPROGRAMS\Dirloom.lnk"
  !include "${LISTS}/uninstall.nsh"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Remove my Dirloom settings" SectionUninstallSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  ; The parent keys go only when nothing else lives in them.
  DeleteRegKey /ifempty HKCU "${SETTINGS_PARENT}"
  DeleteRegKey /ifempty HKCU "Software\VB and VBA Program Settings"
SectionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SectionUninstallSettings} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
