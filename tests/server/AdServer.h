#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zel::test {

// A small ad-data server on this machine: answers the game's ad requests from a script,
// serves the ads' pictures itself, records every request and can be told to misbehave.
class AdServer {
 public:
  struct Received {
    std::string target;                                       // path and query as sent
    std::vector<std::pair<std::string, std::string>> params;  // the query, in order
    std::string Param(const std::string& key) const;
  };
  struct Answer {
    int status = 200;
    std::string body = "NoAdFounded";
  };

  AdServer();
  ~AdServer();
  AdServer(const AdServer&) = delete;
  AdServer& operator=(const AdServer&) = delete;

  bool Start(const std::string& host = "127.0.0.1", int port = 0);
  void Stop();
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" (no trailing slash: the game adds the path).
  std::string BaseUrl() const;

  // Answers for the next ad requests, in order; after them, the default answer.
  void Script(std::vector<Answer> answers);
  void SetDefault(Answer answer);

  // A picture served at ImageUrl(name).
  void PutImage(const std::string& name, std::string bytes);
  std::string ImageUrl(const std::string& name) const;
  // The next `times` requests for a picture answer with this status instead.
  void FailImage(const std::string& name, int status, int times);
  // Picture requests wait until released (or the server stops).
  void HoldImages(bool hold);
  int Holding() const;

  std::vector<Received> AdRequests() const;
  int ImageRequests(const std::string& name) const;

  // An ad record with its eight keys; images named by the server's own addresses.
  std::string Record(int show_type, const std::string& name, const std::string& image,
                     const std::string& pressed, const std::string& released,
                     const std::string& url = "https://example.org/zelmora/promo") const;

  // A PNG of one colour, w × h pixels.
  static std::string SolidPng(int w, int h, int r, int g, int b);
  // An SVG file rasterised to PNG at its own size ("" when it cannot be read).
  static std::string SvgFileToPng(const std::string& file);
  // The desktop's sample ad from the art in `dir`, as the kind each occasion shows best:
  // full screen at start, the banner on a game-room entry, the map figure for the special
  // request. Call it once the server listens: the records name the pictures by its port.
  void ServeSampleAds(const std::string& dir);

 private:
  void HandleAd(const httplib::Request& req, httplib::Response& res);
  void HandleImage(const httplib::Request& req, httplib::Response& res);

  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mu_;
  std::condition_variable released_;
  bool stopping_ = false, hold_images_ = false;
  int holding_ = 0;
  std::vector<Answer> script_;
  std::map<std::string, Answer> by_request_type_;  // "AdTypeRequest" -> answer
  Answer default_;
  std::map<std::string, std::string> images_;
  std::map<std::string, std::pair<int, int>> image_faults_;  // status, times
  std::map<std::string, int> image_requests_;
  std::vector<Received> received_;
};

}  // namespace zel::test
