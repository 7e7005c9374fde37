/*
 * Builds GL programs from one fixed vertex shader and a given fragment shader, and keeps a table
 * through which equal sources share a program. `Build` records the renderer's context number
 * beside the new handle. `Use` and the destructor compare it with the current number, the one to
 * build again after a change, the other to leave alone a handle whose context is gone.
 */
#include "render/Program.h"

#include <GLES2/gl2.h>

#include <array>
#include <map>

#include "base/Log.h"
#include "render/Renderer.h"

namespace engine {
namespace {

// The top row of the target is its first, as in every other texture, so y is turned over here.
constexpr char kVertexSource[] = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_scale;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_scale + vec2(-1.0, 1.0), 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

using Message = std::array<char, 1024>;

bool Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        LogError("A shader does not compile: %s", message.data());
    }
    // GL keeps an attached shader until its program lets go of it, so both outcomes can delete it
    // here.
    glDeleteShader(shader);
    return compiled;
}

bool Link(GLuint program) {
    // Locations take effect at the next link, so they are bound before it. The numbers must match
    // the vertex arrays set up in `Renderer::MakeDeviceObjects`.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        LogError("A shader program does not link: %s", message.data());
    }
    return linked;
}

}  // namespace

Program* Program::New(const std::string& fragmentSource) {
    static auto& inUse = *new std::map<std::string, Weak<Program>>;
    Weak<Program>& shared = inUse[fragmentSource];
    if (shared) {
        shared->KeepForThisFrame();
        return shared;
    }
    auto* program = Create<Program>(fragmentSource);
    // A failed build leaves the entry null, so the caller gets null and a later call with the same
    // source tries again.
    if (program->Build()) shared = program;
    return shared;
}

Program::~Program() {
    if (handle_ && context_ == Renderer::Get().getContext()) glDeleteProgram(handle_);
}

bool Program::Build() {
    context_ = Renderer::Get().getContext();
    handle_ = glCreateProgram();
    if (!Attach(handle_, GL_VERTEX_SHADER, kVertexSource) ||
        !Attach(handle_, GL_FRAGMENT_SHADER, fragmentSource_.c_str()) || !Link(handle_)) {
        return false;
    }
    scaleLocation_ = glGetUniformLocation(handle_, "u_scale");
    return true;
}

void Program::Use(Size target) {
    if (context_ != Renderer::Get().getContext()) Build();
    glUseProgram(handle_);
    // Maps points to clip space: at a width of 800 the factor is 0.0025, so x = 800 becomes 2 and
    // the shader's offset makes it 1. In y, 0 lands at 1 and the full height at -1, the first row
    // of the target.
    glUniform2f(scaleLocation_, 2 / target.width, -2 / target.height);
}

bool Program::isAlive() const { return glIsProgram(handle_); }

}  // namespace engine
