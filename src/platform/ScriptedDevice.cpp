#include "platform/ScriptedDevice.h"

namespace zel {

ScriptedDevice::ScriptedDevice() {
  SetNow(2026, 12, 27);
}

bool ScriptedDevice::OpenLink(const std::string& url) {
  opened_links.push_back(url);
  return open_link_result;
}

void ScriptedDevice::SetNow(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  // timegm is used only for the calendar arithmetic (weekday, day of year), so the result
  // is the same in every time zone.
  std::time_t flat = timegm(&t);
  gmtime_r(&flat, &t);
  t.tm_isdst = 0;
  now = t;
}

}  // namespace zel
