/*
 * Builds the server's answers and formats their heads. Error goes through Json to Text, which
 * fills in the status, headers and length together. Head reads the length field and not the body,
 * so an answer put together by hand, such as one with a file, must have its length set as well.
 */
#include "engine/net/HttpAnswer.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A status not listed here still gets a well-formed status line, with "Error" as its phrase.
const char* Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

} // namespace

HttpAnswer HttpAnswer::Text(int status, const std::string& contentType, std::string body) {
    HttpAnswer answer;
    answer.status = status;
    answer.headers = "Content-Type: " + contentType + "\r\nCache-Control: no-store\r\n";
    // The size has to be read before the move below takes the body's contents.
    answer.length = body.size();
    answer.body = std::move(body);
    return answer;
}

HttpAnswer HttpAnswer::Json(int status, std::string body) {
    return Text(status, "application/json", std::move(body));
}

HttpAnswer HttpAnswer::Error(int status, const std::string& reason) {
    // Going through the JSON library escapes quotes and line breaks in the reason; dump throws
    // when the reason is not valid UTF-8.
    return Json(status, nlohmann::json{{"error", reason}}.dump());
}

std::string HttpAnswer::Head() const {
    return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\nContent-Length: " +
           std::to_string(length) + "\r\nConnection: close\r\n" + headers + "\r\n";
}

} // namespace engine
