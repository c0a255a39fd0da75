// The registry settings store, on the real registry of the test's user.
#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "platform/windows/registry_settings_store.h"
#include "platform/windows/win32_api.h"

namespace dirloom {
namespace {

TEST(RegistrySettingsStoreTest, KeepsTextValuesWhereEarlierProgramsKeptThem) {
  EXPECT_EQ(SettingsKeyPath(kSettingsApp, kSettingsSection),
            L"Software\\VB and VBA Program Settings\\Kestrova\\Dirloom");
  // An application of the test's own, so the user's values stay untouched.
  const Text app = u"Dirloom Test " + ToText(GetCurrentProcessId());
  RegistrySettingsStore store;
  EXPECT_EQ(store.Get(app, u"Dirloom", u"ShowAgain", u"0"), u"0");  // no key at all
  store.Save(app, u"Dirloom", u"ShowAgain", u"1");
  store.Save(app, u"Drives", u"C", u"/tmp/c \u00e9");
  EXPECT_EQ(store.Get(app, u"Dirloom", u"ShowAgain", u"0"), u"1");
  EXPECT_EQ(store.Get(app, u"Drives", u"C", u""), u"/tmp/c \u00e9");
  EXPECT_EQ(store.Get(app, u"Dirloom", u"Extension", u"none"), u"none");  // key, no value

  // Each value is a REG_SZ in the key of its application and section.
  wchar_t saved[8] = {};
  DWORD bytes = sizeof(saved);
  EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, SettingsKeyPath(app, u"Dirloom").c_str(), L"ShowAgain",
                         RRF_RT_REG_SZ, nullptr, saved, &bytes),
            ERROR_SUCCESS);
  EXPECT_STREQ(saved, L"1");
  const std::wstring app_key = SettingsKeyPath(app, u"Dirloom");
  RegDeleteTreeW(HKEY_CURRENT_USER, app_key.substr(0, app_key.rfind(L'\\')).c_str());
}

}  // namespace
}  // namespace dirloom
