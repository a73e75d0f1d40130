// All of the lighting is done here, at the vertices: a software rasteriser pays dearly for every fragment.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTraits; // glow, role (1 paint, 0.5 trim), gloss, shade
layout(location = 4) in vec2 aUv;

uniform mat4 uWorldToClip, uModel;
uniform vec3 uEye, uToSun, uSun, uSky, uGround, uRim;
uniform vec4 uFog, uTint, uFlash;
uniform vec2 uFogRange; // start, 1 / length
uniform vec3 uFinish;   // unlit, gloss, 0 when additive

out vec4 vShaded; // the colour without the sun, premultiplied
out vec3 vSunlit; // what the sun adds to it

#ifdef SHADOW
uniform mat4 uWorldToShadow;
uniform vec2 uShadowLift; // off the surface, towards the sun
out vec3 vShadow;
#endif

#ifdef PATTERN
uniform vec4 uTrim;
uniform vec3 uPatternPlace; // offset, 1 / size
out vec2 vUv;
out vec4 vPatternShaded; // the light on the pattern; w is the light on its glowing parts
out vec3 vPatternSunlit;
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * world;

    vec3 normal = normalize(mat3(uModel) * aNormal);
    vec3 toEye = uEye - world.xyz;
    float distance = length(toEye);
    toEye /= distance;

    float lit = 1.0 - max(aTraits.x, uFinish.x);
    float facing = dot(normal, uToSun);
    vec3 fill = mix(vec3(1.0), mix(uGround, uSky, normal.y * 0.5 + 0.5) * aTraits.w, lit);
    vec3 sun = uSun * (smoothstep(0.0, 0.85, facing) * aTraits.w * lit);

    // Level surfaces get no rim, or the ground would pale towards the horizon.
    float edge = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 rim = uRim * (edge * edge * (1.0 - normal.y * normal.y) * lit);
    float highlight = max(dot(normal, normalize(uToSun + toEye)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight * max(aTraits.z, uFinish.y) * lit;

    // The flash covers the surface and the fog covers both.
    float fog = uFog.a * clamp((distance - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    float alpha = aColor.a * uTint.a;
    float kept = (1.0 - uFlash.a) * (1.0 - fog) * alpha;
    vec3 cover = mix(uFlash.rgb * uFlash.a, uFog.rgb * uFinish.z, fog) * alpha;

    vec3 color = aColor.rgb * uTint.rgb;
#ifdef PATTERN
    float paint = step(0.75, aTraits.y);
    color = mix(color, uTrim.rgb * uTint.rgb, step(0.25, aTraits.y) * uTrim.a) * (1.0 - paint);
    vUv = aUv * uPatternPlace.z + uPatternPlace.xy;
    vPatternShaded = vec4(fill * uTint.rgb, 1.0) * (paint * kept);
    vPatternSunlit = sun * uTint.rgb * (paint * kept);
#endif
    vShaded = vec4((color * fill + rim) * kept + cover, alpha * uFinish.z);
    vSunlit = (color * sun + uSun * highlight) * kept;

#ifdef SHADOW
    // Looking the shadow up a little off the surface keeps the surface from shading itself.
    vec3 lifted = world.xyz + normal * ((1.9 - facing) * uShadowLift.x) + uToSun * uShadowLift.y;
    vShadow = (uWorldToShadow * vec4(lifted, 1.0)).xyz;
#endif
}
