/*
 * Runs a local HTTP server that plays the ad service for tests, answering ad queries with prepared
 * records and image requests with PNG bytes held in memory. Requests arrive on the server's worker
 * threads while the test changes answers, faults and holds from its own thread, so the state they
 * share is guarded by mu_. Start must come before anything that builds an address, because image
 * links contain the port it obtains. Stop wakes held image requests before it shuts the server
 * down.
 */
#include "server/AdServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/Listening.h"
#include "server/PngBytes.h"

namespace zel::test {

// Returns the first match, and an empty string both for an absent key and for one sent without a
// value.
std::string AdServer::Received::Param(const std::string& key) const {
  for (const auto& [k, v] : params)
    if (k == key) return v;
  return {};
}

AdServer::AdServer() = default;
AdServer::~AdServer() {
  Stop();
}

bool AdServer::Start(const std::string& host, int port) {
  http_ = std::make_unique<httplib::Server>();
  http_->set_tcp_nodelay(true);
  // A held image request blocks its worker thread, so the pool needs spare threads to go on
  // answering other requests meanwhile.
  http_->new_task_queue = [] { return new httplib::ThreadPool(16); };
  http_->Get("/AdsData/GetAdData.php/",
             [this](const httplib::Request& req, httplib::Response& res) { HandleAd(req, res); });
  // Only letters, digits, underscores and dots reach HandleImage. A name with a dash, for example,
  // is neither served nor counted.
  http_->Get(R"(/ads/([A-Za-z0-9_.]+))", [this](const httplib::Request& req,
                                                httplib::Response& res) { HandleImage(req, res); });
  port_ = ServeInBackground(*http_, host, port, thread_);
  return port_ > 0;
}

void AdServer::Stop() {
  {
    // The flag is set under the lock so that a handler about to wait cannot miss it. Waiting
    // handlers have to be let go before serving stops, or their threads would stay blocked.
    std::lock_guard<std::mutex> lock(mu_);
    stopping_ = true;
  }
  released_.notify_all();
  StopServing(http_, thread_);
}

std::string AdServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

void AdServer::Script(std::vector<Answer> answers) {
  std::lock_guard<std::mutex> lock(mu_);
  script_ = std::move(answers);
}

void AdServer::SetDefault(Answer answer) {
  std::lock_guard<std::mutex> lock(mu_);
  default_ = std::move(answer);
}

void AdServer::PutImage(const std::string& name, std::string bytes) {
  std::lock_guard<std::mutex> lock(mu_);
  images_[name] = std::move(bytes);
}

std::string AdServer::ImageUrl(const std::string& name) const {
  return BaseUrl() + "/ads/" + name;
}

// The next "times" requests for the image get this status, after which it is served normally: with
// 2, the third request succeeds. A negative count fails for good and 0 turns the fault off.
void AdServer::FailImage(const std::string& name, int status, int times) {
  std::lock_guard<std::mutex> lock(mu_);
  image_faults_[name] = {status, times};
}

void AdServer::HoldImages(bool hold) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    hold_images_ = hold;
  }
  released_.notify_all();
}

int AdServer::Holding() const {
  std::lock_guard<std::mutex> lock(mu_);
  return holding_;
}

std::vector<AdServer::Received> AdServer::AdRequests() const {
  std::lock_guard<std::mutex> lock(mu_);
  return received_;
}

int AdServer::ImageRequests(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = image_requests_.find(name);
  return it == image_requests_.end() ? 0 : it->second;
}

void AdServer::HandleAd(const httplib::Request& req, httplib::Response& res) {
  Received r;
  r.target = req.target;
  // The query as written: httplib's own parameter map sorts the keys.
  const std::size_t q = req.target.find('?');
  if (q != std::string::npos) {
    std::stringstream query(req.target.substr(q + 1));
    std::string field;
    while (std::getline(query, field, '&')) {
      const std::size_t eq = field.find('=');
      // Without an equals sign the whole field becomes the key, so "a=1&b" gives a with "1" and b
      // with "". Nothing is percent-decoded here.
      r.params.emplace_back(field.substr(0, eq),
                            eq == std::string::npos ? "" : field.substr(eq + 1));
    }
  }
  Answer a;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // The lookup has to come before the move, which takes the parameters out of r. An answer tied
    // to the request type wins over the script and does not use up a script entry; the default
    // serves once the script is empty.
    auto by_type = by_request_type_.find(r.Param("AdTypeRequest"));
    received_.push_back(std::move(r));
    if (by_type != by_request_type_.end()) {
      a = by_type->second;
    } else if (!script_.empty()) {
      a = script_.front();
      script_.erase(script_.begin());
    } else {
      a = default_;
    }
  }
  res.status = a.status;
  res.set_content(a.body, "text/html");
}

void AdServer::HandleImage(const httplib::Request& req, httplib::Response& res) {
  const std::string name = req.matches[1];
  std::unique_lock<std::mutex> lock(mu_);
  // Counted before any hold or fault, so ImageRequests includes requests that are still waiting or
  // end in an error.
  ++image_requests_[name];
  if (hold_images_) {
    ++holding_;
    // The wait gives up mu_ while it sleeps, so HoldImages, Stop and other handlers can take it.
    released_.wait(lock, [&] { return !hold_images_ || stopping_; });
    --holding_;
  }
  auto fault = image_faults_.find(name);
  // Faults are looked up after the hold, so a FailImage made while a request is held still applies
  // to it.
  if (fault != image_faults_.end() && fault->second.second != 0) {
    if (fault->second.second > 0) --fault->second.second;
    res.status = fault->second.first;
    return;
  }
  auto it = images_.find(name);
  if (it == images_.end()) {
    res.status = 404;
    return;
  }
  res.set_content(it->second, "image/png");
}

std::string AdServer::Record(int show_type, const std::string& name, const std::string& image,
                             const std::string& pressed, const std::string& released,
                             const std::string& url) const {
  // An empty name stays empty instead of turning into a link to the bare image folder.
  auto address = [&](const std::string& n) { return n.empty() ? n : ImageUrl(n); };
  nlohmann::json j = {{"ShowType", show_type},
                      {"AddictionalText", "promo"},
                      {"AdImagePath", address(image)},
                      {"AdName", name},
                      {"AdUrl", url},
                      {"ButtonPressed", address(pressed)},
                      {"ButtonReleased", address(released)},
                      {"AdditionalIntValue", 0}};
  return j.dump();
}

std::string AdServer::SolidPng(int w, int h, int r, int g, int b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  // The casts keep only the low 8 bits, so colour values belong in 0 to 255; 256 would come out as
  // 0. Alpha is 255, which makes the picture fully opaque.
  SDL_FillRect(s, nullptr,
               SDL_MapRGBA(s->format, static_cast<Uint8>(r), static_cast<Uint8>(g),
                           static_cast<Uint8>(b), 255));
  std::string png = SurfaceToPng(s);
  SDL_FreeSurface(s);
  return png;
}

// Draws the SVG to pixels and encodes them as PNG, matching the image/png type that HandleImage
// sends.
std::string AdServer::SvgFileToPng(const std::string& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  std::string png = SurfaceToPng(s);
  if (s) SDL_FreeSurface(s);
  return png;
}

void AdServer::ServeSampleAds(const std::string& dir) {
  PutImage("sample_ad.png", SvgFileToPng(dir + "/sample_ad.svg"));
  PutImage("sample_banner.png", SvgFileToPng(dir + "/sample_banner.svg"));
  PutImage("close.png", SvgFileToPng(dir + "/sample_ad_close.svg"));
  PutImage("close_pressed.png", SvgFileToPng(dir + "/sample_ad_close_pressed.svg"));
  // Taken only after the PutImage calls, since each of them locks mu_ itself and the mutex is not
  // recursive. Record takes no lock, so it can be called here, but it puts the port into the
  // links, so Start must already have run.
  std::lock_guard<std::mutex> lock(mu_);
  // From here on, request types 1, 2 and 3 get these records every time, whatever Script or
  // SetDefault has set.
  by_request_type_["1"] = {
      200, Record(1, "sample_full_screen", "sample_ad.png", "close_pressed.png", "close.png")};
  by_request_type_["2"] = {200, Record(5, "sample_banner", "sample_banner.png", "", "")};
  by_request_type_["3"] = {
      200, Record(3, "sample_map_figure", "sample_ad.png", "close_pressed.png", "close.png")};
}

}  // namespace zel::test
